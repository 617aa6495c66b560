#pragma once
// The text and number routines in one include.
#include "foundation/texto/aparar.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/formatar.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "foundation/texto/quebrar.h"
#include "foundation/texto/separadores.h"
#include "foundation/texto/separar.h"
#include "foundation/texto/substituir.h"
#include "foundation/texto/vetores.h"
