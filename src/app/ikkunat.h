#pragma once
// Every window class of the program, for the code that reaches windows by name.
#include "app/emo.h"
#include "input/devezavi.h"
#include "materials/lujtul.h"
#include "diagrams/kuva.h"
#include "input/ohjeita.h"
#include "materials/graafeja.h"
#include "materials/rasitusikkunat.h"
#include "materials/osavarmuus.h"
#include "materials/kayttoaikaohje.h"
#include "serviceability/taipuma.h"
#include "serviceability/halkeama.h"
