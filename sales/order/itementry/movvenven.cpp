#include "sales/order/itementry/movvenven.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/db/conexao.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/obrigatorios_modelo.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"

TmovVenVen::TmovVenVen(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movVenVen"));
  SetCaption(QStringLiteral("Vendedores da Venda"));
  tVenVen = new Consulta(this);
  tVenVen->setObjectName(QStringLiteral("tVenVen"));
  tVenVen->SetConnection(Conexao);
  tVenVen->SQL << QStringLiteral("select cod, codpedsai, codven, porcom from venven where codpedsai = :codpedsai "
                                 "order by codpedsai, cod");
  tVenVen->OnNewRecord = [this](TDataSet& ds) { ds.FieldByName(QStringLiteral("codpedsai"))->SetAsInteger(codPedSai_); };
  // The seller's name, shown beside the code and never stored.
  TField* nome = tVenVen->AdicionarCampoCalculado(QStringLiteral("Ven"), TFieldType::ftString, 30);
  nome->ReadOnly = true;
  tVenVen->OnCalcFields = [](TDataSet& ds) {
    const TField* codigo = ds.FieldByName(QStringLiteral("codven"));
    QString ven;
    if (!codigo->IsNull()) {
      const ResultadoPg r = ExecutarMeu(QStringLiteral("select ven from vendedor where cod = $1"), {codigo->AsInteger()});
      if (r.Linhas()) ven = TextoEm(r, 0, 0).trimmed();
    }
    ds.FieldByName(QStringLiteral("Ven"))->SetAsString(ven);
  };
  // The seller's code, name and commission; the row's keys stay hidden.
  ExibirColunas(*tVenVen, {{QStringLiteral("codven"), QStringLiteral("Cód"), 3},
                           {QStringLiteral("Ven"), QStringLiteral("Vendedor"), 20},
                           {QStringLiteral("porcom"), QStringLiteral("%Com"), 6, QStringLiteral("0.00")}});
  dsVenVen = new TDataSource(this);
  dsVenVen->setObjectName(QStringLiteral("dsVenVen"));
  dsVenVen->SetDataSet(tVenVen);
  pVenVen = new QFrame(this);
  pVenVen->setObjectName(QStringLiteral("pVenVen"));
  pVenVen->setToolTip(QStringLiteral("Vendedores Auxiliares"));
  // The panel's title, shown above its buttons inside the sales form.
  auto* titulo = new QLabel(QStringLiteral("Vendedores Auxiliares"), pVenVen);
  titulo->setObjectName(QStringLiteral("qt_lVenVen"));
  DBGrid1 = new TDBGrid(pVenVen);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetDataSource(dsVenVen);
  bIns = new QPushButton(QStringLiteral("Inserir"), pVenVen);
  bIns->setObjectName(QStringLiteral("bIns"));
  bExc = new QPushButton(QStringLiteral("Excluir"), pVenVen);
  bExc->setObjectName(QStringLiteral("bExc"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(bIns);
  botoes->addWidget(bExc);
  botoes->addStretch(1);
  auto* painel = new QVBoxLayout(pVenVen);
  painel->addWidget(titulo);
  painel->addLayout(botoes);
  painel->addWidget(DBGrid1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pVenVen);
  connect(bIns, &QPushButton::clicked, this, [this] { Inserir(); });
  connect(bExc, &QPushButton::clicked, this, [this] { Excluir(); });
  OnClose = [this](TForm&, TCloseAction&) { Gravar(); };
}

TmovVenVen::~TmovVenVen() = default;

void TmovVenVen::AbrirVenda(int codPedSai) {
  Gravar();
  codPedSai_ = codPedSai;
  tVenVen->Close();
  tVenVen->SetParam(QStringLiteral("codpedsai"), codPedSai);
  tVenVen->Open();
  // A further seller's row means nothing without the seller.
  AplicarObrigatoriosDoModelo(*tVenVen, QStringLiteral("venven"));
}

void TmovVenVen::Inserir() {
  if (!tVenVen->Active()) return;
  Gravar();
  tVenVen->Append();
}

void TmovVenVen::Excluir() {
  if (!tVenVen->Active() || tVenVen->IsEmpty()) return;
  tVenVen->Delete();
}

void TmovVenVen::Gravar() {
  if (tVenVen->Active() && (tVenVen->State() == TDataSetState::dsInsert || tVenVen->State() == TDataSetState::dsEdit))
    tVenVen->Post();
}
