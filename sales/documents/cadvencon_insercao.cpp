// A new consignment movement: the direction asked, the insert panel, the
// question about a movement of the same party, date and direction, then the
// pending header written and the line entry started.
#include <QDate>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "sales/documents/cadvencon.h"
#include "sales/documents/registro_consignado.h"

namespace {

QLineEdit* EditorInsercaoConsignado(QWidget* dono, const char* nome) {
  auto* e = new QLineEdit(dono);
  e->setObjectName(QLatin1String(nome));
  return e;
}

void FecharPainelConsignado(QWidget* painel, int resultado) {
  if (TForm* f = FormularioDe(painel)) f->SetModalResult(resultado);
}

}  // namespace

void tcadVenCon::CriarPainelInsercao() {
  pIns = new QFrame(this);
  pIns->setObjectName(QStringLiteral("pIns"));
  pIns->setVisible(false);
  auto* campos = new QFormLayout(pIns);
  eDatIns = EditorInsercaoConsignado(pIns, "eDatIns");
  eDatIns->setInputMask(QStringLiteral("99/99/9999;_"));
  eCodCliIns = EditorInsercaoConsignado(pIns, "eCodCliIns");
  eCliIns = EditorInsercaoConsignado(pIns, "eCliIns");
  eCliIns->setReadOnly(true);
  eCodVenIns = EditorInsercaoConsignado(pIns, "eCodVenIns");
  eVenIns = EditorInsercaoConsignado(pIns, "eVenIns");
  eVenIns->setReadOnly(true);
  eCodCatIns = EditorInsercaoConsignado(pIns, "eCodCatIns");
  eEntSaiIns = EditorInsercaoConsignado(pIns, "eEntSaiIns");
  eEntSaiIns->setReadOnly(true);
  lCliIns = new QLabel(QStringLiteral("Cliente:"), pIns);
  auto* parte = new QHBoxLayout;
  parte->addWidget(eCodCliIns), parte->addWidget(eCliIns);
  auto* vendedor = new QHBoxLayout;
  vendedor->addWidget(eCodVenIns), vendedor->addWidget(eVenIns);
  campos->addRow(QStringLiteral("Movimento:"), eEntSaiIns);
  campos->addRow(QStringLiteral("Data:"), eDatIns);
  campos->addRow(lCliIns, parte);
  campos->addRow(QStringLiteral("Vendedor:"), vendedor);
  campos->addRow(QStringLiteral("Empresa:"), eCodCatIns);
  auto* ok = new QPushButton(QStringLiteral("&OK"), pIns);
  ok->setObjectName(QStringLiteral("bOkIns"));
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), pIns);
  cancelar->setObjectName(QStringLiteral("bCanIns"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(ok), botoes->addWidget(cancelar);
  campos->addRow(botoes);
  connect(ok, &QPushButton::clicked, this, [this] { FecharPainelConsignado(pIns, mrOk); });
  connect(cancelar, &QPushButton::clicked, this, [this] { FecharPainelConsignado(pIns, mrCancel); });
  connect(eCodVenIns, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("vendedor"), {QStringLiteral("cod")}, {eVenIns}, {QStringLiteral("ven")},
                       {eCodVenIns->text().trimmed()});
  });
  connect(eCodCliIns, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(TabelaParteConsignado(VenCon), {QStringLiteral("cod")},
                       {eCliIns}, {QStringLiteral("fan")}, {eCodCliIns->text().trimmed()});
  });
}

void tcadVenCon::pBeforeInsert() {
  TcadDocumento::pBeforeInsert();
  const int direcao = ExibirMensagemBotoes(
      VenCon ? QStringLiteral("Inserindo Venda em Consignação") : QStringLiteral("Inserindo Consignação de Fornecedor"),
      QStringLiteral("O movimento é uma:"), 2, {1, 2}, {QStringLiteral("&Saida"), QStringLiteral("&Entrada")});
  if (direcao != 1 && direcao != 2) throw tMeuErro(QStringLiteral("SemMensagem"));   // closed: no movement
  eEntSaiIns->setText(direcao == 1 ? QStringLiteral("Saída") : QStringLiteral("Entrada"));
  eDatIns->setText(Relogio::Agora().date().toString(QStringLiteral("dd/MM/yyyy")));
  eCodVenIns->clear();
  eCodCliIns->clear();
  eCodCatIns->setText(CategoriaAtual != 0 ? QString::number(CategoriaAtual) : QString());
  eCodCatIns->setReadOnly(CategoriaAtual != 0);
  lCliIns->setText(TipCliFor + QStringLiteral(":"));
  if (ExibirPainelModal(pIns, QStringLiteral("Inserir"), QStringLiteral("fIns")) != mrOk || !PerguntarNovoMovimento())
    throw tMeuErro(QStringLiteral("SemMensagem"));
  NovoMovimentoConsignado m;
  m.Dat = QDate::fromString(eDatIns->text(), QStringLiteral("dd/MM/yyyy"));
  m.CodCli = eCodCliIns->text().trimmed().toInt();
  m.CodVen = eCodVenIns->text().trimmed().toInt();
  m.CodCat = eCodCatIns->text().trimmed().toInt();
  m.EntSai = eEntSaiIns->text().left(1) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("E");
  m.CliFor = VenCon ? QStringLiteral("C") : QStringLiteral("F");
  const int cod = InserirMovimentoConsignado(m);
  // The header is written here; the data set inserts nothing itself, and
  // the line entry starts on the new movement.
  QTimer::singleShot(0, this, [this, cod] {
    p->Refresh();
    p->Locate(QStringLiteral("cod"), cod);
    Recarregar(0);
    BitBtn1Click();
  });
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

// The header is written by pBeforeInsert; nothing is left for the data set.
void tcadVenCon::pAfterInsert() {}

// The party, the date and the seller are needed; a movement of the same
// party, date and direction asks before another is made.
bool tcadVenCon::PerguntarNovoMovimento() {
  const QDate dat = QDate::fromString(eDatIns->text(), QStringLiteral("dd/MM/yyyy"));
  bool parte = false, vendedor = false;
  const int codCli = eCodCliIns->text().trimmed().toInt(&parte);
  eCodVenIns->text().trimmed().toInt(&vendedor);
  if (!dat.isValid() || !parte || !vendedor) {
    ExibirMensagem(QStringLiteral("Inserir"),
                   QStringLiteral("Informe a data, o ") + TipCliFor.toLower() + QStringLiteral(" e o vendedor."), 1, 1);
    return false;
  }
  const QString entSai = eEntSaiIns->text().left(1) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("E");
  if (!ExisteMovimentoConsignado(codCli, dat, entSai, VenCon ? QStringLiteral("C") : QStringLiteral("F"))) return true;
  return ExibirMensagemBotoes(QStringLiteral("Atenção!"),
                              QStringLiteral("Já existe um romaneio de ") + eEntSaiIns->text() +
                                  QStringLiteral(" desse ") + TipCliFor + QStringLiteral(" nessa data. ") +
                                  QStringLiteral("Deseja mesmo inserir outro romaneio?"),
                              2, {1, 2}, {QStringLiteral("&Lançar"), QStringLiteral("&Não lançar")}) == 1;
}
