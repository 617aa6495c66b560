#pragma once
// A generated data dictionary of the size the later subsystems will ship:
// 500 tables of 20 columns (a key "cod autoinc*" and 19 columns of the usual
// types), two search orders each.
#include <QByteArray>

inline constexpr int TabelasGeradas = 500;
inline constexpr int ColunasGeradas = 20;

// The whole dictionary, with "conferido=0"; colunas: the first columns of
// each table only (1: the key alone).
QByteArray GerarDicionario(int colunas = ColunasGeradas);
// Writes it as PastaSistema/ini/<arquivo>; raises std::runtime_error.
void GravarDicionarioGerado(const char* arquivo = "tabelas.ini", int colunas = ColunasGeradas);
