#include "sales/order/itementry/find_pedido.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"

namespace {
// The orders offered: caption and the column it orders by.
struct OrdemPedidoBusca {
  const char* legenda;
  const char* coluna;
};
const OrdemPedidoBusca kOrdensPedido[] = {
    {"Cód do Pedido", "pedsai.cod"}, {"Cód do Cliente", "pedsai.codcli"}, {"Nome do Cliente", "cliente.fan"}};

const char* const kSqlPedidos =
    "select PedSai.cod CodPed, cliente.cod codcli, pedsai.rom, cliente.*, cidade.cid, cidade.uf, PedSai.*\n"
    "from PedSai left join cliente on cliente.cod=pedsai.codcli left join cidade on cidade.cod=cliente.codcid\n"
    "where PedSai.cod > :codped\n"
    "and PedSai.NotFisImp=0\n"
    "and PedSai.CodCli=Cliente.cod\n"
    "and cidade.cod = cliente.codcid\n"
    "/*o*/";
}  // namespace

Tfind_pedido::Tfind_pedido(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("find_pedido"));
  SetCaption(QStringLiteral("Emitir nota...."));
  KeyPreview = true;
  qPed = new Consulta(this);
  qPed->setObjectName(QStringLiteral("qPed"));
  qPed->SetConnection(Conexao);
  qIte1 = new Consulta(this);
  qIte1->setObjectName(QStringLiteral("qIte1"));
  qIte1->SetConnection(Conexao);
  qIte1->SQL << QStringLiteral(
      "select ItePedSa.*, (ItePedSa.ValVen*ItePedSa.QuaVen) ValTot, mercador.codBar, mercador.Mer, mercador.uni, "
      "mercador.PesBru, mercador.PesLiq, mercador.Vol from ItePedSa left join mercador on "
      "mercador.cod = ItePedSa.codmer where ItePedSa.codPed = :codPed order by ItePedSa.cod");
  dsPed = new TDataSource(this);
  dsPed->setObjectName(QStringLiteral("dsPed"));
  dsPed->SetDataSet(qPed);
  dsIte1 = new TDataSource(this);
  dsIte1->setObjectName(QStringLiteral("dsIte1"));
  dsIte1->SetDataSet(qIte1);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  eRom = new QLineEdit(this);
  eRom->setObjectName(QStringLiteral("eRom"));
  eRom->setProperty("Tag", 1);
  eOrd = new QComboBox(this);
  eOrd->setObjectName(QStringLiteral("eOrd"));
  eOrd->setProperty("Tag", 1);
  for (const OrdemPedidoBusca& o : kOrdensPedido) eOrd->addItem(QString::fromUtf8(o.legenda));
  DBGrid1 = new TDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetDataSource(dsPed);
  DBGrid1->SetReadOnly(true);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  DBGrid2 = new TDBGrid(this);
  DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
  DBGrid2->SetDataSource(dsIte1);
  DBGrid2->SetReadOnly(true);
  bOk = new QPushButton(QStringLiteral("&OK"), this);
  bOk->setObjectName(QStringLiteral("bOk"));
  bCan = new QPushButton(QStringLiteral("Cancelar"), this);
  bCan->setObjectName(QStringLiteral("bCan"));

  auto* topo = new QFormLayout;
  topo->addRow(QStringLiteral("Cad.Nota:"), Edit1);
  topo->addRow(QStringLiteral("Romaneio:"), eRom);
  topo->addRow(QStringLiteral("Ordem:"), eOrd);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(bOk);
  botoes->addWidget(bCan);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(topo);
  layout->addWidget(DBGrid1, 3);
  layout->addWidget(DBGrid2, 1);
  layout->addLayout(botoes);
  resize(760, 520);

  const QString secao = objectName() + QLatin1Char('.') + Pg.gCodUsuario;
  RestaurarEstadoComponentes(*this, TIni(QStringLiteral("\\ini\\config.ini")), secao);
  sqlGuardado_ = QString::fromLatin1(kSqlPedidos);
  const ResultadoPg ultimo = ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) from pedsai"));
  codigoInicial_ = InteiroEm(ultimo, 0, 0) - 500;

  qPed->AfterScroll = [this](TDataSet&) { AbrirItens(); };
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { EnterCodigo(); });
  connect(eRom, &QLineEdit::returnPressed, this, [this] { Reabrir(); });
  connect(eOrd, &QComboBox::currentIndexChanged, this, [this] { Reabrir(); });
  connect(bOk, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  OnActivate = [this](TForm&) {
    Reabrir();
    Edit1->setFocus();
  };
}

void Tfind_pedido::Reabrir() {
  qIte1->Close();
  qPed->Close();
  const int ordem = qBound(0, eOrd->currentIndex(), int(std::size(kOrdensPedido)) - 1);
  QString sql = sqlGuardado_;
  // The delivery load is a bound value, never text of the statement.
  const QString carga = eRom->text().trimmed();
  const QString filtro = carga.isEmpty() ? QString() : QStringLiteral("and pedsai.rom = :rom\n");
  sql.replace(QStringLiteral("/*o*/"),
              filtro + QStringLiteral("order by ") + QLatin1String(kOrdensPedido[ordem].coluna));
  qPed->SQL = sql.split(QLatin1Char('\n'));
  qPed->SetParam(QStringLiteral("codped"), codigoInicial_);
  if (!carga.isEmpty()) qPed->SetParam(QStringLiteral("rom"), carga);
  qPed->Open();
  AbrirItens();
}

void Tfind_pedido::AbrirItens() {
  qIte1->Close();
  if (!qPed->Active() || qPed->IsEmpty()) return;
  qIte1->SetParam(QStringLiteral("codPed"), qPed->FieldByName(QStringLiteral("codped"))->AsInteger());
  qIte1->Open();
}

void Tfind_pedido::EnterCodigo() {
  const QString codigo = Edit1->text().trimmed();
  if (codigo.isEmpty()) {
    FecharComResultado(*this, mrOk);
    return;
  }
  bool ok = false;
  const int cod = codigo.toInt(&ok);
  if (ok && qPed->Active()) qPed->Locate(QStringLiteral("codped"), cod);
  Edit1->clear();
}
