// The credential ciphers in one header.
#pragma once
#include "core/ciphers/cipher.h"
#include "core/ciphers/encinfo.h"
