#include "sales/documents/movleipedsai.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "business/documentos.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/ui/teclas_formulario.h"
#include "sales/documents/cadtrodev.h"
#include "sales/documents/leitura_importacao.h"
#include "ui_movleipedsai.h"

namespace {
// What each kind of document reads: the names are the program's own.
struct TabelasLeitura {
  int tip;
  const char* cabecalho;
  const char* itens;
  const char* ligacaoItens;
  const char* valor;       // null: no value shown
  const char* parte;
  const char* ligacaoParte;
  const char* tipoParcela; // null: no instalment plan
};

constexpr TabelasLeitura kTabelasLeitura[] = {
    {2, "pedsai", "itepedsa", "codped", "valliq", "cliente", "codcli", "V"},
    {10, "ped", "iteped", "codped", "valbru", "cliente", "codcli", "P"},
    {8, "trodev", "itetrode", "codtrodev", "valliq", "cliente", "codcli", nullptr},
    {1, "pedent", "itepeden", "codped", nullptr, "forneced", "codfor", nullptr},
};

const TabelasLeitura& TabelasDoTipoLeitura(int tip) {
  for (const TabelasLeitura& t : kTabelasLeitura)
    if (t.tip == tip) return t;
  return kTabelasLeitura[0];
}

int CampoInteiroLeitura(const TDataSet* d, const char* nome) {
  const TField* f = d->Active() && !d->IsEmpty() ? d->FindField(QLatin1String(nome)) : nullptr;
  return f ? f->AsInteger() : 0;
}
}  // namespace

tMovLeiPedSai::tMovLeiPedSai(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  tPed = new Tabela(this);
  tPed->setObjectName(QStringLiteral("tPed"));
  tItePedSai = new Consulta(this);
  tItePedSai->setObjectName(QStringLiteral("tItePedSai"));
  tParPed = new Consulta(this);
  tParPed->setObjectName(QStringLiteral("tParPed"));
  tCli = new Consulta(this);
  tCli->setObjectName(QStringLiteral("tCli"));
  tMer = new Consulta(this);
  tMer->setObjectName(QStringLiteral("tMer"));
  Ui::tMovLeiPedSai ui;
  ui.setupUi(this);
  eCodPed = ui.eCodPed;
  lFan = ui.lFan;
  lDat = ui.lDat;
  lValTit = ui.lValTit;
  lVal = ui.lVal;
  lAvi = ui.lAvi;
  lAgu = ui.lAgu;
  bNovTro = ui.bNovTro;
  bCon = ui.bCon;
  bCan = ui.bCan;
  lAgu->hide();
  bNovTro->hide();
  // In import mode only the import looks the code up.
  connect(eCodPed, &QLineEdit::textChanged, this, [this] {
    if (!Cai) eCodPedChange();
  });
  connect(bNovTro, &QPushButton::clicked, this, [this] { bNovTroClick(); });
  connect(bCon, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  OnShow = [this](TForm&) { FormShow(); };
  // Enter in the code edit is the dialog's own; elsewhere the shared keys.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (TeclaEnter(tecla) && ControleAtivo(f) == eCodPed) {
      tecla = 0;
      eCodPedEnter();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  LigarPropriedades(*this);
  CentralizarNaTela(*this);
}

void tMovLeiPedSai::Preparar(int tip, bool cai, int codCli, int codVen) {
  Tip = tip;
  Cai = cai;
  CodCli = codCli;
  CodVen = codVen;
}

bool tMovLeiPedSai::MostrarModal() { return ShowModal() == mrOk; }

int tMovLeiPedSai::Documento() const { return CampoInteiroLeitura(tPed, "cod"); }

void tMovLeiPedSai::FormShow() {
  if (!ligado_) AbrirTabelasDocumento();
  if (!vCodPedSai.isEmpty()) eCodPed->setText(vCodPedSai);
  if (!Cai) eCodPedChange();
}

// The tables are bound once: a dialog shown again keeps its kind.
void tMovLeiPedSai::AbrirTabelasDocumento() {
  const TabelasLeitura& t = TabelasDoTipoLeitura(Tip);
  tPed->SetTableName(QLatin1String(t.cabecalho));
  tPed->SetIndexFieldNames(QStringLiteral("cod"));
  tPed->Open();
  tItePedSai->SQL = {QStringLiteral("select * from %1 where %2 = :cod order by cod")
                         .arg(QLatin1String(t.itens), QLatin1String(t.ligacaoItens))};
  tParPed->SQL = {t.tipoParcela ? QStringLiteral("select * from parped where codped = :cod and tip = '%1' order by cod")
                                      .arg(QLatin1String(t.tipoParcela))
                                : QStringLiteral("select * from parped where false")};
  tCli->SQL = {QStringLiteral("select * from %1 where cod = :cod").arg(QLatin1String(t.parte))};
  tMer->SQL = {QStringLiteral("select * from mercador where cod = :cod")};
  bNovTro->setVisible(Tip == 8);
  lValTit->setVisible(t.valor != nullptr);
  lVal->setVisible(t.valor != nullptr);
  ligado_ = true;
}

void tMovLeiPedSai::eCodPedChange() {
  lAvi->clear();
  if (!ligado_) return;
  bool numero = false;
  const int cod = eCodPed->text().trimmed().toInt(&numero);
  const bool achado = numero && tPed->Locate(QStringLiteral("cod"), cod);
  MostrarDocumento(achado);
  const QString recusa = achado ? RecusaDocumento() : QString();
  lAvi->setText(recusa);
  bCon->setEnabled(achado && recusa.isEmpty());
}

// The items, the plan, the party and the first item's product follow the
// header found; nothing is shown for a code that matches nothing.
void tMovLeiPedSai::MostrarDocumento(bool achado) {
  const TabelasLeitura& t = TabelasDoTipoLeitura(Tip);
  const int cod = achado ? CampoInteiroLeitura(tPed, "cod") : -1;
  for (Consulta* c : {tItePedSai, tParPed}) {
    c->Close();
    c->SetParam(QStringLiteral("cod"), cod);
    c->Open();
  }
  tCli->Close();
  tCli->SetParam(QStringLiteral("cod"), achado ? CampoInteiroLeitura(tPed, t.ligacaoParte) : -1);
  tCli->Open();
  tMer->Close();
  tMer->SetParam(QStringLiteral("cod"), CampoInteiroLeitura(tItePedSai, "codmer"));
  tMer->Open();
  const TField* fan = tCli->IsEmpty() ? nullptr : tCli->FindField(QStringLiteral("fan"));
  lFan->setText(achado && fan ? fan->AsString() : QString());
  const TField* dat = achado ? tPed->FindField(QStringLiteral("dat")) : nullptr;
  lDat->setText(dat ? dat->AsString() : QString());
  TField* valor = achado && t.valor ? tPed->FindField(QLatin1String(t.valor)) : nullptr;
  if (valor) valor->DisplayFormat = QStringLiteral("#,##0.00");
  lVal->setText(valor ? valor->DisplayText() : QString());
}

// The last refusal that applies leaves its text.
QString tMovLeiPedSai::RecusaDocumento() const {
  QString aviso;
  if (Tip == 2) {
    if (BloDocFis && CampoInteiroLeitura(tPed, "notfisimp") == 1) aviso = QStringLiteral("  Doc. Fiscal já Impresso");
    if (BloConRec && CampoInteiroLeitura(tPed, "conrec") == 1) aviso = QStringLiteral("  Receber já gerada");
    if (CampoInteiroLeitura(tPed, "vencon") != 1) aviso = QStringLiteral("  Pedido não consignado");
  } else if (Tip == 8 && CampoInteiroLeitura(tPed, "codpedsai") > 0) {
    aviso = QStringLiteral("  Troca já utilizada");
  }
  return aviso;
}

void tMovLeiPedSai::eCodPedEnter() {
  ImportarVendaCaixa();
  if (bCon->isEnabled()) bCon->setFocus();
}

void tMovLeiPedSai::ImportarVendaCaixa() {
  const QString codigo = eCodPed->text().trimmed();
  const ImportacaoVendaCaixa& importacao = ImportacaoVendaCaixaAtual();
  if (!Cai || codigo.isEmpty() || !importacao) return;
  lAgu->show();
  PassosImportacaoCaixa passos;
  passos.pedidoEscrito = [this] { bCon->setEnabled(false); };
  passos.respostaChegou = [this] {
    bCan->setEnabled(false);
    ImpSai = true;
  };
  bool fechar = false;
  passos.fecharFormulario = [&fechar] { fechar = true; };
  const bool respondeu = importacao(codigo, passos);
  ImpSai = false;
  lAgu->hide();
  if (fechar) {
    bCan->setEnabled(true);
    Close();
    return;
  }
  if (!respondeu) return;
  tPed->Refresh();
  eCodPedChange();
  bCan->setEnabled(true);
  if (bCon->isEnabled()) bCon->setFocus();
}

// Today's exchange of the customer, when the user chose to reuse it.
int tMovLeiPedSai::TrocaDeHoje() const {
  return VerificarMovimentoDuplicado(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")), QString::number(CodCli),
                                     QStringLiteral("TroDev"), QString());
}

// A new exchange of the customer and seller, dated today, whose items are
// entered in the exchange register at once.
int tMovLeiPedSai::NovaTroca() const {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into trodev (dat, codcli, codven, valliq, codpedsai) values ($1, $2, $3, 0, 0) returning cod"),
      {Relogio::Hoje(), CodCli, CodVen});
  const int cod = InteiroEm(r, 0, 0);
  QPointer<tcadTroDev> f;
  if (!CriarFormulario(f)) return cod;
  f->AbrirNoCodigo = QString::number(cod);
  f->vInsIteAbr = true;
  f->ShowModal();
  delete f;
  return cod;
}

void tMovLeiPedSai::bNovTroClick() {
  if (!VerificarAcesso(QStringLiteral("cadTroDev"))) return;
  int cod = TrocaDeHoje();
  if (cod == 0) cod = NovaTroca();
  tPed->Refresh();
  eCodPed->setText(QString::number(cod));
  eCodPedChange();
  eCodPed->setFocus();
}
