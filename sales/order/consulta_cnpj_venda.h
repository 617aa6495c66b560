#pragma once
// Finding the customer of a new sale by CPF or CNPJ: the document is
// checked and looked up among the customers; one that no customer has is
// asked of the outside customer-data program (in the program folder),
// which answers in DadosCliente.txt of the temporary folder, or of the
// companion program.  Both sales order forms use these steps; the forms
// only wire their widgets.
#include <QObject>
#include <QString>
#include <functional>

enum class SituacaoDocumentoCliente { Invalido, NaoAchou, Ativo, Excluido };

struct BuscaDocumentoCliente {
  SituacaoDocumentoCliente situacao = SituacaoDocumentoCliente::NaoAchou;
  QString documento;   // as the customer register stores it (formatted)
  int codCli = 0;
};

// Formats the text as a CPF or CNPJ, checks its digits and looks the
// customer up by `cgc`.  A customer is deleted when its `Ativo` is neither
// 1 nor empty.
BuscaDocumentoCliente BuscarClienteDocumento(const QString& texto);

// The deleted customer is active again.
void RestaurarClienteDocumento(int codCli);

// The companion's way: 11 or 14 characters without "." formatted by
// position, others as typed.
QString FormatarDocumentoPorPosicao(const QString& texto);

// The customer-data program's full path (the name in the program folder,
// with or without ".exe"); empty when it is not installed.
QString ProgramaDadosCliente(const QString& nome);
// DadosCliente.txt of the temporary folder.
QString ArquivoDadosCliente();

// The program's answer once it ended: the file polled 20 times at 500 ms
// (esperando is told each wait), then one more second.
struct RespostaDadosCliente {
  bool arquivo = false;
  QString razaoSocial;   // trimmed; empty: not found
};
RespostaDadosCliente AguardarDadosCliente(const std::function<void()>& esperando);

// One lookup through the program at a time: Iniciar runs the program by
// its full path with "leitura" on a thread of its own (that thread touches
// no window and no data set) and, once it ended, emits terminou on the
// owner's thread.  Liberado goes false before the program starts, so a
// lookup asked while one runs or its answer is awaited ends at once; the
// answer's reader sets it true again.
class ConsultaDadosClienteVenda : public QObject {
  Q_OBJECT
public:
  ConsultaDadosClienteVenda(const QString& programa, QObject* dono = nullptr)
      : QObject(dono), programa_(programa) {}
  bool Liberado = true;
  // The program's full path; empty when it is not installed.
  QString Programa() const { return ProgramaDadosCliente(programa_); }
  // False when nothing was started (running or awaiting, no document, no
  // program).
  bool Iniciar(const QString& documento);

signals:
  void terminou();

private:
  QString programa_;
};
