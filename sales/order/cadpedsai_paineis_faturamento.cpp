// The sales order form: the panels of the invoicing hand-off.  `pFat` takes
// the CFOP, the nature of operation, the exit date and time and the sales
// of the invoice; its "..." chooses the customer's sales not yet invoiced
// (`pNFeSel`); `pModNotFis` asks the model of the note.  The CFOP, the
// nature of operation and the model are remembered per user (Tag 1).
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "business/sql_meu.h"
#include "foundation/componente.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "sales/order/cadpedsai.h"

namespace {
// "&Confirmar"/"&OK" and "Cancelar" of a panel shown as a dialog.
QPushButton* BotaoResultadoPainel(QWidget* painel, const QString& texto, int resultado) {
  auto* b = new QPushButton(texto, painel);
  QObject::connect(b, &QPushButton::clicked, b, [b, resultado] {
    if (TForm* f = FormularioDe(b)) f->SetModalResult(resultado);
  });
  return b;
}

// The models of the dialog, in the order of its items ("Outro": typed).
constexpr const char* ModelosNotaVenda[] = {"55", "01", "65"};
}  // namespace

void tcadPedSai::CriarPaineisFaturamento() {
  pFat = new QWidget(this);
  pFat->setObjectName(QStringLiteral("pFat"));
  pFat->hide();
  auto* campos = new QFormLayout(pFat);
  const auto edit = [&](const char* nome, const QString& mascara) {
    auto* e = new QLineEdit(pFat);
    e->setObjectName(QLatin1String(nome));
    if (!mascara.isEmpty()) e->setInputMask(mascara);
    return e;
  };
  eCodCfoFat = edit("eCodCfoFat", {});
  eNatOpe = edit("eNatOpe", {});
  eDatSai = edit("eDatSai", QStringLiteral("99/99/9999"));
  eHorSai = edit("eHorSai", QStringLiteral("99:99"));
  eCodCatCfo = edit("eCodCatCfo", {});
  eCodPedSai2 = edit("eCodPedSai2", {});
  ::SetTag(eCodCfoFat, 1);
  ::SetTag(eNatOpe, 1);
  bSelNot = new QPushButton(QStringLiteral("..."), pFat);
  bSelNot->setObjectName(QStringLiteral("bSelNot"));
  auto* saida = new QHBoxLayout;
  saida->addWidget(eDatSai);
  saida->addWidget(eHorSai);
  auto* codigos = new QHBoxLayout;
  codigos->addWidget(eCodPedSai2);
  codigos->addWidget(bSelNot);
  campos->addRow(QStringLiteral("CFO:"), eCodCfoFat);
  campos->addRow(QStringLiteral("Nat. Oper:"), eNatOpe);
  campos->addRow(QStringLiteral("Saída:"), saida);
  campos->addRow(QStringLiteral("Operação:"), eCodCatCfo);
  campos->addRow(QStringLiteral("Código:"), codigos);
  campos->addRow(BotaoResultadoPainel(pFat, QStringLiteral("&Confirmar"), mrOk),
                 BotaoResultadoPainel(pFat, QStringLiteral("Cancelar"), mrCancel));
  connect(bSelNot, &QPushButton::clicked, this, [this] { bSelNotClick(); });
  CriarPainelSelecaoNotas();
  CriarPainelModeloNota();
}

void tcadPedSai::CriarPainelSelecaoNotas() {
  pNFeSel = new QWidget(this);
  pNFeSel->setObjectName(QStringLiteral("pNFeSel"));
  pNFeSel->hide();
  cdsNFEPed = new TabelaMemoria(this);
  cdsNFEPed->setObjectName(QStringLiteral("cdsNFEPed"));
  cdsNFEPed->AdicionarCampo(QStringLiteral("Sel"), TFieldType::ftBoolean);
  cdsNFEPed->AdicionarCampo(QStringLiteral("numPedsai"), TFieldType::ftInteger)->DisplayLabel = QStringLiteral("Venda");
  cdsNFEPed->AdicionarCampo(QStringLiteral("Data"), TFieldType::ftDate);
  auto* fonte = new TDataSource(this);
  fonte->setObjectName(QStringLiteral("dsNFEPed"));
  fonte->SetDataSet(cdsNFEPed);
  grdNFEPed = new tDbGridNew(pNFeSel);
  grdNFEPed->setObjectName(QStringLiteral("grdNFEPed"));
  grdNFEPed->SetDataSource(fonte);
  grdNFEPed->SetReadOnly(true);
  grdNFEPed->SetFieldNameForList(QStringLiteral("numPedSai"));
  grdNFEPed->SetSeparatedFieldNameList(u',');
  auto* coluna = new QVBoxLayout(pNFeSel);
  coluna->addWidget(grdNFEPed);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(BotaoResultadoPainel(pNFeSel, QStringLiteral("&Confirmar"), mrOk));
  botoes->addWidget(BotaoResultadoPainel(pNFeSel, QStringLiteral("Cancelar"), mrCancel));
  coluna->addLayout(botoes);
}

void tcadPedSai::CriarPainelModeloNota() {
  pModNotFis = new QWidget(this);
  pModNotFis->setObjectName(QStringLiteral("pModNotFis"));
  pModNotFis->hide();
  rgModNotFis = new TRadioGroup(pModNotFis);
  rgModNotFis->setObjectName(QStringLiteral("rgModNotFis"));
  rgModNotFis->setTitle(QStringLiteral("Modelo da Nota Fiscal"));
  rgModNotFis->SetItems({QStringLiteral("Nota Fiscal Eletrônica (NF-e)"),
                         QStringLiteral("Nota Fiscal Eletrônica de Serviços (NFS-e)"),
                         QStringLiteral("Nota Fiscal Consumidor Eletrônica (NFC-e)"), QStringLiteral("Outro")});
  rgModNotFis->SetItemIndex(0);
  ::SetTag(rgModNotFis, 1);
  eModOutNotFis = new QLineEdit(pModNotFis);
  eModOutNotFis->setObjectName(QStringLiteral("eModOutNotFis"));
  auto* coluna = new QVBoxLayout(pModNotFis);
  coluna->addWidget(rgModNotFis);
  coluna->addWidget(eModOutNotFis);
  coluna->addWidget(BotaoResultadoPainel(pModNotFis, QStringLiteral("&OK"), mrOk));
}

// The dialog opens again until a model is given.
std::optional<QString> tcadPedSai::EscolherModeloNota() {
  for (;;) {
    if (ExibirPainelModal(pModNotFis, QStringLiteral("Escolha o Modelo de Nota Fiscal"), QStringLiteral("fModNotFis")) !=
        mrOk) {
      ExibirMensagem(QStringLiteral("Não pode gerar Nota Fiscal"),
                     QStringLiteral("Você deve escolher um modelo de nota fiscal."), 1, 1);
      continue;
    }
    const int item = rgModNotFis->ItemIndex();
    if (item >= 0 && item < 3) return QString::fromLatin1(ModelosNotaVenda[item]);
    bool numero = false;
    eModOutNotFis->text().trimmed().toInt(&numero);
    if (item == 3 && numero) return eModOutNotFis->text().trimmed();
    ExibirMensagem(QStringLiteral("Não pode gerar a Nota Fiscal"),
                   QStringLiteral("Você escolheu a opção 'Outros' mas não informou o modelo."), 1, 1);
  }
}

void tcadPedSai::bSelNotClick() {
  if (!p->Active() || p->IsEmpty()) return;
  const TField* cliente = p->FindField(QStringLiteral("codcli"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, dat from pedsai where codcli = $1 and (notfisimp = 0 or notfisimp is null) and "
                     "dat >= $2 order by cod"),
      {cliente ? cliente->AsInteger() : 0, Relogio::Hoje().addMonths(-2).toString(Qt::ISODate)});
  if (!cdsNFEPed->Active()) cdsNFEPed->Open();
  cdsNFEPed->Esvaziar();
  for (int i = 0; i < r.Linhas(); ++i) {
    cdsNFEPed->Append();
    cdsNFEPed->FieldByName(QStringLiteral("Sel"))->SetAsBoolean(false);
    cdsNFEPed->FieldByName(QStringLiteral("numPedsai"))->SetAsInteger(InteiroEm(r, i, 0));
    cdsNFEPed->FieldByName(QStringLiteral("Data"))->SetAsDate(QDate::fromString(TextoEm(r, i, 1), Qt::ISODate));
    cdsNFEPed->Post();
  }
  cdsNFEPed->First();
  if (ExibirPainelModal(pNFeSel, QStringLiteral("Selecionar Vendas"), QStringLiteral("fNFeSel")) == mrOk)
    eCodPedSai2->setText(grdNFEPed->GetFieldValueList());
}
