#pragma once
// The pieces of the companion exchange shared by its files (tec*.cpp).
#include <QMap>
#include <QString>
#include <QStringList>

class ResultadoPg;

namespace tec {

// The answer TEC.RET as name/value pairs split at the first "=".  An entry
// is looked up by its name followed by one blank ("03-05 "), as the
// companion writes it; its value is trimmed; a missing entry is empty.
class RespostaTEC {
public:
  void Ler(const QStringList& linhas);
  QString Entrada(const QString& nome) const;

private:
  QMap<QString, QString> valores_;
};

// "NN-NN = valor".
QString Linha(const QString& nome, const QString& valor);

// Writes the request whole, starts the companion, waits up to three minutes
// for it to take the request and reads the answer.  True for an "OK"
// (without regard to case).  "ERRO": the error's message is shown and
// TEC.RET deleted.  No answer in time, or an answer neither "OK" nor "ERRO":
// false, nothing shown, TEC.RET kept.  Failures of files or of the start
// raise.
bool Trocar(const QStringList& pedido, RespostaTEC& resposta);
void ApagarRetorno();

// The columns of a customer and its city that the requests send, in the
// order of entries 03-00 to 03-15 (tables aliased cl and ci).
extern const char* const kColunasCliente;
// The customer's entries 03-00 to 03-15 from the row of r whose columns of
// kColunasCliente begin at coluna; a row r does not have sends them empty.
void AcrescentarCliente(QStringList& pedido, const ResultadoPg& r, int linha, int coluna);

// The answer applied: a customer (and its city when new), or a guide.
void CriarCliente(const RespostaTEC& resposta);
void CriarGuia(const RespostaTEC& resposta);

// The commands with their own requests.
bool EmitirRomaneio();
bool Consignado(const QString& argumento, bool emissao);

}  // namespace tec
