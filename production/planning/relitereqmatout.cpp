#include "production/planning/relitereqmatout.h"

#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/painel_filtro_requisicao.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/cabecalho_texto.h"
#include "ui_relitereqmatout.h"

namespace {

// The purchase's customer, carrier, plate and driver are fields only some
// installations declare.
bool CompraTemCliente() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select count(*) from information_schema.columns where table_schema = current_schema() "
      "and table_name = 'pedent' and column_name in ('codcli', 'codtra', 'plavei', 'mot')"));
  return r.Linhas() > 0 && InteiroEm(r, 0, 0) == 4;
}

QDate DataObra(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace

TRelIteReqMatOut::TRelIteReqMatOut(QWidget* dono) : TForm(dono) {
  Ui::TRelIteReqMatOut ui;
  ui.setupUi(this);
  pDad = ui.pDad, eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eCodCat = ui.eCodCat, eCat = ui.eCat;
  eCodCenCus = ui.eCodCenCus, eCenCus = ui.eCenCus, eCodTre = ui.eCodTre, eTre = ui.eTre, eCodCli = ui.eCodCli;
  eCli = ui.eCli, eCodTra = ui.eCodTra, eTra = ui.eTra, eCodSubEmp = ui.eCodSubEmp, eSubEmp = ui.eSubEmp;
  cbBaiSim = ui.cbBaiSim, cbBaiNao = ui.cbBaiNao, cbBaiAmb = ui.cbBaiAmb, BitBtn1 = ui.BitBtn1;
  for (QLineEdit* e : {eCodCat, eCodCenCus, eCodTre, eCodCli, eCodTra, eCodSubEmp})
    e->setValidator(new QIntValidator(0, 999999999, e));
  LigarDescricaoCodigo(eCodCat, eCat, "categori", "cod", "cat");
  LigarDescricaoCodigo(eCodCenCus, eCenCus, "cencus", "cod", "cencus");
  LigarDescricaoCodigo(eCodTre, eTre, "trecho", "cod", "tre");
  LigarDescricaoCodigo(eCodCli, eCli, "cliente", "cod", "fan");
  LigarDescricaoCodigo(eCodTra, eTra, "forneced", "cod", "fan");
  LigarDescricaoCodigo(eCodSubEmp, eSubEmp, "subemp", "cod", "subemp");
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  PrepararFormulario(*this);
  pedidoComCliente_ = CompraTemCliente();
  sqlReqMat = QStringLiteral(
      "select ReqMat.cod, ReqMat.Dat, Categori.Cat, Trecho.Tre, Cliente.fan as Cli, CenCus.CenCus, Mercador.Mer, "
      "Mercador.Uni, IteReqMa.Qua, Transp.Fan as Tra, ReqMat.TipVei, ReqMat.PlaVei, ReqMat.Mot\n"
      "from reqmat left join itereqma on itereqma.codreqmat = reqmat.cod\n"
      "left join categori on categori.cod = reqmat.codcat\n"
      "left join cencus on cencus.cod = reqmat.codcencus\n"
      "left join trecho on trecho.cod = reqmat.codtre\n"
      "left join mercador on mercador.cod = itereqma.codmer\n"
      "left join forneced Transp on Transp.cod = reqmat.codtra\n"
      "left join cliente on cliente.cod = reqmat.codcli\n"
      "/*w*/\n"
      "/*o*/");
  sqlPedEnt = QStringLiteral(
                  "select PedEnt.cod, PedEnt.Dat, PedEnt.NumNot, Categori.Cat, %1 as Cli, Mercador.Mer, Mercador.Uni, "
                  "ItePedEn.Qua, Forneced.Fan as For1\n"
                  "from PedEnt left join itepeden on itepeden.codped = PedEnt.cod\n"
                  "left join categori on categori.cod = PedEnt.codcat\n"
                  "left join mercador on mercador.cod = itepeden.codmer\n"
                  "left join forneced on forneced.cod = PedEnt.codfor\n%2"
                  "/*w*/\n"
                  "/*o*/")
                  .arg(pedidoComCliente_ ? QStringLiteral("Cliente.fan") : QStringLiteral("null::text"),
                       pedidoComCliente_ ? QStringLiteral("left join cliente on cliente.cod = PedEnt.codcli\n"
                                                          "left join forneced transp on transp.cod = PedEnt.codtra\n")
                                         : QString());
}

TRelIteReqMatOut::~TRelIteReqMatOut() = default;

bool TRelIteReqMatOut::Condicoes(CondicoesRequisicao& req, CondicoesRequisicao& ped) {
  if (ValidarData(eDatIni->text())) {
    // A start without a valid end is refused here, before any query runs.
    if (!ValidarData(eDatFin->text())) {
      ExibirMensagem(QStringLiteral("Data Inválida"), QStringLiteral("A data final não é válida"), 1, 1);
      return false;
    }
    req.Valor(QStringLiteral("and ReqMat.Dat>=%1::date"), DataObra(eDatIni));
    req.Valor(QStringLiteral("and ReqMat.Dat<=%1::date"), DataObra(eDatFin));
    ped.Valor(QStringLiteral("and PedEnt.Dat>=%1::date"), DataObra(eDatIni));
    ped.Valor(QStringLiteral("and PedEnt.Dat<=%1::date"), DataObra(eDatFin));
  }
  const auto codigo = [](CondicoesRequisicao& c, QLineEdit* e, const char* linha) {
    if (!e->text().trimmed().isEmpty()) c.Valor(QString::fromLatin1(linha), e->text().trimmed().toLongLong());
  };
  codigo(req, eCodCat, "and ReqMat.CodCat = %1");
  codigo(ped, eCodCat, "and PedEnt.CodCat = %1");
  codigo(req, eCodCenCus, "and ReqMat.CodCenCus = %1");
  codigo(req, eCodTre, "and ReqMat.CodTre = %1");
  codigo(req, eCodCli, "and ReqMat.CodCli = %1");
  if (pedidoComCliente_) codigo(ped, eCodCli, "and PedEnt.CodCli = %1");
  codigo(req, eCodTra, "and ReqMat.CodTra = %1");
  codigo(req, eCodSubEmp, "and ReqMat.CodSubEmp = %1");
  if (cbBaiSim->isChecked()) req.Linha(QStringLiteral("and ReqMat.Bai=1"));
  if (cbBaiNao->isChecked()) req.Linha(QStringLiteral("and (ReqMat.Bai=0 or ReqMat.Bai is null)"));
  return true;
}

void TRelIteReqMatOut::BitBtn1Click() {
  CondicoesRequisicao req, ped;
  if (!Condicoes(req, ped)) return;
  const ResultadoPg r = ExecutarMeu(req.Montar(sqlReqMat, QStringLiteral("order by ReqMat.cod, IteReqMa.cod")), req.Valores());
  requisicoes_.clear();
  for (int l = 0; l < r.Linhas(); ++l) {
    Linha x;
    x.cod = InteiroEm(r, l, 0), x.dat = TextoEm(r, l, 1), x.cat = TextoEm(r, l, 2), x.cli = TextoEm(r, l, 4);
    x.cenCus = TextoEm(r, l, 5), x.mer = TextoEm(r, l, 6), x.uni = TextoEm(r, l, 7), x.qua = DecimalEm(r, l, 8);
    requisicoes_.push_back(x);
  }
  const ResultadoPg p = ExecutarMeu(ped.Montar(sqlPedEnt, QStringLiteral("order by PedEnt.cod, ItePedEn.cod")), ped.Valores());
  compras_.clear();
  for (int l = 0; l < p.Linhas(); ++l) {
    Linha x;
    x.cod = InteiroEm(p, l, 0), x.dat = TextoEm(p, l, 1), x.numNot = TextoEm(p, l, 2), x.cat = TextoEm(p, l, 3);
    x.cli = TextoEm(p, l, 4), x.mer = TextoEm(p, l, 5), x.uni = TextoEm(p, l, 6), x.qua = DecimalEm(p, l, 7);
    x.for1 = TextoEm(p, l, 8);
    compras_.push_back(x);
  }
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSofReqMat(); });
}
