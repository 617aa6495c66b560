// The note's party code field: a letter or F3 opens the customer or
// supplier lookup, and a changed code copies the party's name, documents,
// address and city into the note being edited.  An import note's party is
// foreign: fixed placeholder documents, and a warning when its city is in
// Brazil.
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formatar.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/campos_nota.h"

namespace {
const QString PaisBrasil = QStringLiteral("1058");

// The field's own events, handed to the form's handlers.
class EventosDestinatario : public QObject {
public:
  explicit EventosDestinatario(FormNotaFiscal& f) : QObject(&f), f_(f) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) f_.DBEdit2Enter();
    if (e->type() == QEvent::FocusOut) f_.DBEdit2Exit();
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(alvo, e);
    auto* tecla = static_cast<QKeyEvent*>(e);
    if (tecla->key() == Qt::Key_F3) {
      f_.DBEdit2KeyDown(tecla->key());
      return true;
    }
    const QString texto = tecla->text();
    const bool letra = texto.size() == 1 && texto.at(0).isLetter() && texto.at(0).unicode() < 128;
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (!letra && !enter) return QObject::eventFilter(alvo, e);
    f_.DBEdit2KeyPress(enter ? QChar(u'\r') : texto.at(0));
    return true;
  }

private:
  FormNotaFiscal& f_;
};

QString TabelaParteNota(const TDataSet& nota) {
  return nota.FieldByName(QStringLiteral("CliFor"))->AsString().trimmed() == QLatin1String("F")
             ? QStringLiteral("forneced")
             : QStringLiteral("cliente");
}

// An optional column of the party register, or null.
QString ColunaParteOpcional(const QString& tabela, const char* coluna) {
  return ExisteColuna(tabela, QLatin1String(coluna)) ? QLatin1String(coluna) : QStringLiteral("null");
}
}  // namespace

void FormNotaFiscal::LigarDestinatario() {
  eventosDestinatario_ = new EventosDestinatario(*this);
  DBEdit2->installEventFilter(eventosDestinatario_);
  connect(DBEdit2, &QLineEdit::textChanged, this, [this] { DBEdit2Change(); });
}

void FormNotaFiscal::DBEdit2Enter() { KeyPreview = false; }

void FormNotaFiscal::DBEdit2Exit() {
  if (PaiBra) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Esta nota é de importação, porém na cidade deste cliente está informado o país "
                                  "Brasil."),
                   1, 1);
    eCodCid->setFocus();
    PaiBra = false;
  }
  KeyPreview = true;
}

void FormNotaFiscal::DBEdit2KeyDown(int tecla) {
  if (tecla == Qt::Key_F3) DBEdit2KeyPress(QChar());
}

// Enter moves on; F3 (no character) or a letter opens the party lookup on
// a temporary code edit, the letter starting its search.
void FormNotaFiscal::DBEdit2KeyPress(QChar tecla) {
  if (tecla == u'\r') {
    focusNextChild();
    return;
  }
  const bool cliente = TabelaParteNota(*p) == QLatin1String("cliente");
  std::unique_ptr<QLineEdit> busca(new QLineEdit(this));
  busca->setObjectName(cliente ? QStringLiteral("eCodCli") : QStringLiteral("eCodFor"));
  busca->setVisible(false);
  if (!tecla.isNull()) TeclaPendente = tecla.unicode();
  AbrirAuxiliarCampo(busca.get());
  // A look-up that did not open leaves the letter behind: the next box's
  // look-up would start searching with it.
  TeclaPendente = 0;
  const QString codigo = busca->text().trimmed();
  if (VerificarInteiro(codigo) && p->Editando()) p->FieldByName(QStringLiteral("codcli"))->SetAsString(codigo);
}

void FormNotaFiscal::DBEdit2Change() {
  if (!p->Editando()) return;
  const QString tabela = TabelaParteNota(*p);
  const bool importacao = eCFOP->text().trimmed().startsWith(u'3');
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select raz, cgc, ins, cep, rua, bai, fon, codcid, %1, %2 from %3 where cod = $1")
          .arg(ColunaParteOpcional(tabela, "codtipclifat"), ColunaParteOpcional(tabela, "insprorur"), tabela),
      {ConverterInteiro(DBEdit2->text())});
  if (r.Linhas() == 0) return LimparParteNota(importacao);
  GravarTextoNota(*p, "RazSoc", TextoEm(r, 0, 0).trimmed());
  if (importacao) {
    AplicarDocumentosExterior(false);
  } else {
    const QString cgc = TextoEm(r, 0, 1).trimmed();
    GravarTextoNota(*p, "cgc", cgc);
    GravarTextoNota(*p, "cep", TextoEm(r, 0, 3).trimmed());
    const QString rural = TextoEm(r, 0, 9).trimmed();
    const QString inscricao = FormatarCpfCnpj(cgc).size() == 18 ? TextoEm(r, 0, 2).trimmed()
                              : rural.isEmpty()                  ? QStringLiteral("ISENTO")
                                                                 : rural;
    GravarTextoNota(*p, "InsEst", inscricao);
    TravarDocumentosParte(false);
  }
  GravarTextoNota(*p, "Rua", TextoEm(r, 0, 4).trimmed());
  GravarTextoNota(*p, "bai", TextoEm(r, 0, 5).trimmed());
  GravarTextoNota(*p, "fon", TextoEm(r, 0, 6).trimmed());
  if (!r.Nulo(0, 8)) p->FieldByName(QStringLiteral("CodTipCliFat"))->SetAsInteger(InteiroEm(r, 0, 8));
  CopiarCidadeParte(r.Nulo(0, 7) ? -1 : InteiroEm(r, 0, 7), importacao);
}

// The party's city, state and country; a Brazilian city on an import note
// is left for the warning when the user leaves the field.
void FormNotaFiscal::CopiarCidadeParte(int codCid, bool importacao) {
  const ResultadoPg c = LerCidadeNota(codCid);
  if (c.Linhas() == 0) {
    for (const char* campo : {"cid", "uf"}) p->FieldByName(QLatin1String(campo))->Clear();
    return;
  }
  if (TextoEm(c, 0, 2).trimmed() == PaisBrasil && importacao) {
    PaiBra = true;
    return;
  }
  GravarTextoNota(*p, "cid", TextoEm(c, 0, 0).trimmed());
  GravarTextoNota(*p, "uf", TextoEm(c, 0, 1).trimmed());
  if (c.Nulo(0, 2))
    p->FieldByName(QStringLiteral("codpai"))->Clear();
  else
    p->FieldByName(QStringLiteral("codpai"))->SetAsInteger(InteiroEm(c, 0, 2));
  if (!c.Nulo(0, 3)) GravarTextoNota(*p, "pai", TextoEm(c, 0, 3).trimmed());
}

void FormNotaFiscal::LimparParteNota(bool importacao) {
  for (const char* campo : {"RazSoc", "Rua", "bai", "cid", "uf"}) p->FieldByName(QLatin1String(campo))->Clear();
  if (importacao) return AplicarDocumentosExterior(false);
  for (const char* campo : {"cgc", "InsEst", "cep"}) p->FieldByName(QLatin1String(campo))->Clear();
  TravarDocumentosParte(false);
}
