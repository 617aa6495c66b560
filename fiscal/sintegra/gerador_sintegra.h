#pragma once
// One run of the state revenue's magnetic file: the notes of the chosen
// months read once (headers, items and tax rows in three statements), the
// chosen register passes, the inventory of the year before, and every
// line kept in memory until the caller writes the file.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "fiscal/sintegra/registros_sintegra.h"

namespace sintegra {

struct Pedido {
  Periodo periodo;
  bool emitidas = false, recebidas = false;
  std::optional<int> notaInicial, notaFinal;   // both or neither
  // The register boxes 50, 51, 53, 54, 70, 74, 75 (kTiposContados' order).
  std::array<bool, 7> registros{true, false, false, false, false, false, false};
};

// One row of the grid of notes the passes went through.
struct LinhaGrade {
  int c = 0, cod = 0, codCli = 0;
  QDate datEmi;
  QString cfop, cli;
  Decimal vlr, icms, ipi, icmsSub;
};

struct Resultado {
  QStringList linhas;
  std::array<int, 7> contagens{};
  int notas = 0;
  std::vector<LinhaGrade> grade;   // ordered by the note's number
};

// Progress: notes done of the total, items done of the current note's.
using Progresso = std::function<void(int nota, int notas, int item, int itens)>;

// The company as the NF-e settings file holds it, with the installation's
// data where a key is missing.
Empresa LerEmpresa();
// Whether the data every register needs are there (state, name, city).
bool EmpresaCompleta(const Empresa& e);
// Adds the "ICMS", "IPI" and "ICMSSUB" taxes a database lacks (one
// transaction) and answers their codes.
CodigosImposto GarantirImpostos();

Resultado Gerar(const Pedido& p, const Empresa& e, const CodigosImposto& c, const Progresso& progresso = {});

// The file's name: the final month's Portuguese name and its own year.
QString NomeArquivo(const QDate& fim);
// Writes the lines whole (CR LF, ISO-8859-1); false with erro on failure.
bool GravarArquivo(const QString& caminho, const QStringList& linhas, QString& erro);

}  // namespace sintegra
