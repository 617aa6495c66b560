#pragma once
// A grid whose cell editor takes the edit mask of its column's field: the
// typed text is written as the mask keeps it (literals saved or not).
class tDbGridNew;

void MascararCelulasPeloCampo(tDbGridNew& grade);
