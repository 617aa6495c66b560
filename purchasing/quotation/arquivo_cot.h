#pragma once
// The quotation file (".cot"): a whole quotation, supplier list and item
// grid, kept for a later review.  An INI text in the workstation's ANSI code
// page with CR LF line ends: "[Fornecedores]" and "[Cotacao]", each a table
// whose line "0=" names the stored fields and whose lines 1, 2 ... carry
// the rows, every name and value followed by the character 0x0F.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class Cotacao;
class TMovCot;

// The file's bytes; soEscolhidos (a quotation above the ceiling) leaves out
// the items not chosen.  Suppliers are always all written.
QByteArray TextoArquivoCot(Cotacao& cotacao, bool soEscolhidos);
// Writes the file whole (temporary name, then rename); false with the
// reason when it could not.
bool GravarArquivoCot(Cotacao& cotacao, const QString& caminho, bool soEscolhidos, QString* erro);
// The form's current quotation to caminho; soEscolhidos as above.
bool GravarArquivoCot(TMovCot& form, const QString& caminho, QString* erro, bool soEscolhidos = false);
// Replaces the grid and the supplier list by the file's; every item comes
// back marked, supplier marks are left to the winner proposal.  False with
// the reason when the file cannot be read.
bool LerArquivoCot(Cotacao& cotacao, const QString& caminho, QString* erro);

// The name a save by button gives: "\Cota\Cot_" + cost centre + "_" + the
// date and time, the separators made "_", the first "-" and "/" dropped and
// the accents taken off.
QString NomeArquivoCotBotao(const QString& centroCusto, const QDateTime& agora);
// The first positional argument of a command line (the program path first;
// "--pasta DIR" and "/L" are options), empty when none.
QString PrimeiroArgumentoCotacao(const QStringList& argumentos);
// Whether the user is held by the spending ceiling of the cost centres
// (right "MovCot.ValTetPerCot"; a right missing from the catalogue counts
// as held).
bool UsuarioLimitadoTetoCotacao();
