#pragma once
// Report plug-in libraries: reports written outside the program, shipped as
// shared objects of the program folder (library L is the file
// PastaSistema/libL.so, found without regard to case).  Only a library
// listed in section "PluginsRelatorio" of \ini\config.ini, under a name of
// ASCII letters and digits (no path, no "_"), is ever loaded.
//
// A report item is named "m" + function + "_" + library; its access key is
// the function's name from its fourth character on.
#include <QString>
#include <memory>
#include <optional>

class QLibrary;

struct ItemRelatorioPlugin {
  QString funcao, biblioteca;
};

// The function and library an item's name stands for; nothing when the
// name is not of that shape.
std::optional<ItemRelatorioPlugin> LerItemRelatorioPlugin(const QString& nomeItem);

// Listed and well named; no trace left (a menu deciding what it shows).
bool BibliotecaRelatorioListada(const QString& biblioteca);
// The same, with a refusal written to \ini\log.ini.
bool BibliotecaRelatorioPermitida(const QString& biblioteca);

// The library loaded from the program folder; nullptr when its file is
// missing or does not load.
std::unique_ptr<QLibrary> CarregarBibliotecaRelatorio(const QString& biblioteca);

// A register's report item: with access granted the library is loaded
// ("Erro ao Abrir Relatório" when it cannot be), its function, when found,
// is called without arguments and the library is unloaded.
void ExecutarRelatorioPlugin(const QString& nomeItem);
