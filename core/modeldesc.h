// Model description tables: display strings, option tables, named texts and ranges.
#pragma once
#include <windows.h>
