// "Notas Fiscais Referenciadas": the documents a note refers to, an
// electronic note by its access key or a paper note by its issuer, state,
// date, model and series.  A number is kept once per note: typing it again
// changes its row.
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/geral/transacao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/paineis_nota.h"
#include "business/quadro.h"

namespace {
constexpr const char* EditsReferenciaPapel[] = {"eUfNotFisRef", "eDatEmiNotFisRef", "eCgcNotFisRef",
                                                "eModNotFisRef", "eSerNotFisRef"};
constexpr const char* DataVaziaReferencia = "  /  /    ";

QToolButton* BotaoReferencia(QWidget* pai, QBoxLayout* linha, const char* nome, const char* texto) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QLatin1String(nome));
  b->setText(QString::fromUtf8(texto));
  linha->addWidget(b);
  return b;
}

// The refusal of a reference missing what its kind needs; empty when it
// has it.
QString FaltaNaReferencia(QWidget* painel, bool eletronica) {
  if (eletronica)
    return TextoPainelNota(painel, "eChaAceNotFisRef").isEmpty() || TextoPainelNota(painel, "eCodNotFisRef").isEmpty()
               ? QStringLiteral("Para nota fiscal eletrônica referenciada deve-se informar a chave de acesso e o "
                                "número da nota fiscal. ")
               : QString();
  bool falta = TextoPainelNota(painel, "eCodNotFisRef").isEmpty();
  for (const char* nome : EditsReferenciaPapel) {
    const QString t = TextoPainelNota(painel, nome);
    falta = falta || t.isEmpty() || 
            (QLatin1String(nome) == QLatin1String("eDatEmiNotFisRef") &&
             !QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid());
  }
  return falta ? QStringLiteral("Para nota fiscal eletrônica referenciada deve-se informar o número da nota fiscal, "
                                "a UF, a data de Emissão, o CNPJ, o Modelo e a Série. ")
               : QString();
}
}  // namespace

void FormNotaFiscal::CriarPaineisReferencias() {
  pNotFisRef = new QFrame(this);
  pNotFisRef->setObjectName(QStringLiteral("pNotFisRef"));
  pNotFisRef->setVisible(false);
  auto* coluna = new QVBoxLayout(pNotFisRef);
  dsNotFisRef = new TDataSource(this);
  dsNotFisRef->setObjectName(QStringLiteral("dsNotFisRef"));
  dsNotFisRef->SetDataSet(tNotFisRef);
  ExibirColunas(*tNotFisRef, {{QStringLiteral("ChaAce"), QStringLiteral("Chave de Acesso"), 44},
                              {QStringLiteral("CodNotFis"), QStringLiteral("Cód. Nota"), 9},
                              {QStringLiteral("Ser"), QStringLiteral("Série"), 4},
                              {QStringLiteral("Mod"), QStringLiteral("Mod."), 4},
                              {QStringLiteral("Cgc"), QStringLiteral("CNPJ"), 18},
                              {QStringLiteral("CodUF"), QStringLiteral("UF"), 3},
                              {QStringLiteral("DatEmi"), QStringLiteral("Emissão"), 10}});
  grdNotFisRef = new TDBGrid(pNotFisRef);
  grdNotFisRef->setObjectName(QStringLiteral("grdNotFisRef"));
  grdNotFisRef->SetDataSource(dsNotFisRef);
  grdNotFisRef->SetReadOnly(true);
  coluna->addWidget(grdNotFisRef);
  auto* botoes = new QHBoxLayout;
  SpeedButton11 = BotaoReferencia(pNotFisRef, botoes, "SpeedButton11", "&Inserir");
  SpeedButton13 = BotaoReferencia(pNotFisRef, botoes, "SpeedButton13", "E&xcluir");
  QToolButton* ok = BotaoReferencia(pNotFisRef, botoes, "bOkNotFisRef", "&Ok");
  coluna->addLayout(botoes);
  connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
  connect(SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
  connect(ok, &QToolButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(pNotFisRef->parentWidget()); f && f != this) FecharComResultado(*f, 1);
  });
  pInsNotFisRef = PainelNota(this, "pInsNotFisRef",
                             {{"eCodNotFisRef", "Número:", 9},
                              {"eChaAceNotFisRef", "Chave de Acesso:", 44},
                              {"eUfNotFisRef", "UF:", 2},
                              {"eDatEmiNotFisRef", "Emissão:", 10},
                              {"eCgcNotFisRef", "CNPJ Emit.:", 18},
                              {"eModNotFisRef", "Modelo:", 3},
                              {"eSerNotFisRef", "Serie:", 3}});
  rgModNotFisRef = new TRadioGroup(pInsNotFisRef);
  rgModNotFisRef->setObjectName(QStringLiteral("rgModNotFisRef"));
  rgModNotFisRef->setTitle(QStringLiteral("Modelo da Nota Fiscal"));
  rgModNotFisRef->SetItems({QStringLiteral("Nota Fiscal Eletrônica - NF-e"), QStringLiteral("Nota Fiscal Modelo 1/1A")});
  rgModNotFisRef->SetItemIndex(0);
  static_cast<QBoxLayout*>(pInsNotFisRef->layout())->insertWidget(0, rgModNotFisRef);
  for (int i = 0; i < 2; ++i)
    connect(rgModNotFisRef->Botao(i), &QRadioButton::clicked, this, [this] { rgModNotFisRefClick(); });
  InformarNotasFiscaisReferenciadas1 =
      findChild<QMenu*>(QStringLiteral("Movimento1"))->addAction(QStringLiteral("Informar Notas Fiscais Referenciadas"));
  InformarNotasFiscaisReferenciadas1->setObjectName(QStringLiteral("InformarNotasFiscaisReferenciadas1"));
  AoClicar(InformarNotasFiscaisReferenciadas1, [this] { InformarNotasFiscaisReferenciadas1Click(); });
}

void FormNotaFiscal::InformarNotasFiscaisReferenciadas1Click() {
  const EstadoNota e = Estado();
  if (e.sitNfe == 3 || (e.sitNfe == 5 && e.mod == QLatin1String("55"))) {
    ExibirMensagem(QStringLiteral("Nota Fiscal Eletrônica Autorizada ou Cancelada."),
                   QStringLiteral("Não é possível fazer alteração nesse tipo de nota fiscal. "), 1, 1);
    return;
  }
  ConferirDocumentoPodeMudar();
  PostarAntesDoDetalhe();
  tNotFisRef->SetFilter(QStringLiteral("cNotFis = ") + QString::number(CodigoNota()));
  tNotFisRef->SetFiltered(true);
  if (!tNotFisRef->Active()) tNotFisRef->Open();
  tNotFisRef->Refresh();
  ExibirPainelModal(pNotFisRef, QStringLiteral("Notas Fiscais Referenciadas"), QStringLiteral("fCliFor"));
}

// The fields of the chosen kind; choosing a paper note empties its own.
void FormNotaFiscal::rgModNotFisRefClick() {
  const bool eletronica = rgModNotFisRef->ItemIndex() != 1;
  for (const char* nome : EditsReferenciaPapel) {
    auto* e = pInsNotFisRef->findChild<QLineEdit*>(QLatin1String(nome));
    e->setVisible(eletronica ? false : true);
    if (!eletronica) e->setText(QLatin1String(nome) == QLatin1String("eDatEmiNotFisRef") ? DataVaziaReferencia : "");
  }
  pInsNotFisRef->findChild<QLineEdit*>(QStringLiteral("eChaAceNotFisRef"))->setVisible(eletronica);
}

void FormNotaFiscal::SpeedButton11Click() {
  for (;;) {
    rgModNotFisRefClick();
    if (ExibirPainelModal(pInsNotFisRef, QStringLiteral("Inserir nota fiscal referenciada"),
                          QStringLiteral("fCliFor")) != 1)
      return;
    const QString falta = FaltaNaReferencia(pInsNotFisRef, rgModNotFisRef->ItemIndex() != 1);
    if (falta.isEmpty()) break;
    ExibirMensagem(QStringLiteral("Não pode confirmar!"), falta, 1, 1);
  }
  PostarAntesDoDetalhe();
  try {
    // The note locked and decided again: one sent or authorised at another
    // workstation while the panel was open keeps its references.
    TransacaoGuarda t;
    BloquearNotaDoComando(RecusaAlteracaoDocumento);
    GravarReferencia();
    t.Confirmar();
  } catch (const std::exception& erro) {
    p->Refresh();
    if (!MostrarSeRecusa(erro)) ExibirMensagem(QStringLiteral("Não pode inserir!"), TextoDaFalha(erro), 1, 1);
  }
  tNotFisRef->Refresh();
}

// The typed reference into the note's row of that number, or a new row.
void FormNotaFiscal::GravarReferencia() {
  auto texto = [this](const char* nome) {
    const QString t = TextoPainelNota(pInsNotFisRef, nome);
    return t.isEmpty() ? QVariant() : QVariant(t);
  };
  QVariantList valores{CodigoNota(), TextoPainelNota(pInsNotFisRef, "eCodNotFisRef").toInt()};
  QString colunas;
  if (rgModNotFisRef->ItemIndex() != 1) {
    colunas = QStringLiteral("chaace");
    valores << texto("eChaAceNotFisRef");
  } else {
    colunas = QStringLiteral("coduf, datemi, cgc, mod, ser");
    valores << texto("eUfNotFisRef")
            << QDate::fromString(TextoPainelNota(pInsNotFisRef, "eDatEmiNotFisRef"), QStringLiteral("dd/MM/yyyy"))
            << texto("eCgcNotFisRef") << texto("eModNotFisRef") << texto("eSerNotFisRef");
  }
  QStringList marcas;
  for (int i = 3; i <= valores.size(); ++i) marcas << QStringLiteral("$%1").arg(i);
  const ResultadoPg r = ExecutarMeu(QStringLiteral("update notfisref set (%1) = row(%2) where cnotfis = $1 and "
                                                   "codnotfis = $2 returning cod")
                                        .arg(colunas, marcas.join(QStringLiteral(", "))),
                                    valores);
  if (r.Linhas() > 0) return;
  ExecutarMeu(QStringLiteral("insert into notfisref (cnotfis, codnotfis, %1) values ($1, $2, %2)")
                  .arg(colunas, marcas.join(QStringLiteral(", "))),
              valores);
}

void FormNotaFiscal::SpeedButton13Click() {
  if (!tNotFisRef->Active() || tNotFisRef->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Atenção!"),
                     QStringLiteral("Tem certeza que deseja excluir a Nota Fiscal Referenciada que você selecionou?"),
                     2, 2) != 1)
    return;
  tNotFisRef->Delete();
}
