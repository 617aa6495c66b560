#include "sales/reports/relclina.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

#include "business/configuracao.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/visivel_aba.h"
#include "reports/engine/ordem_relatorio.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relclina.h"

namespace {
const QStringList kOrdensCliIna = {QStringLiteral("val desc|Valor líquido"), QStringLiteral("cid|Cidade"),
                                   QStringLiteral("dat|Data últ. compra"), QStringLiteral("fan|Nome Cliente"),
                                   QStringLiteral("cod|Cod. Cliente")};
constexpr int kAbaIgnorarCliIna = 2;
constexpr int kAbaIntervaloCliIna = 3;

void AvisoCliIna(const QString& texto) { ExibirMensagem(QStringLiteral("Aviso"), texto, 1, 1); }
}  // namespace

TRelCliIna::TRelCliIna(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  qCliDev = CriarConsultaRelatorio(this, QStringLiteral("qCliDev"));
  Ui::TRelCliIna ui;
  ui.setupUi(this);
  pcHis = ui.pcHis, pcFil = ui.pcFil, rb1 = ui.rb1, rb2 = ui.rb2, rb3 = ui.rb3, rb7 = ui.rb7;
  eMesFin = ui.eMesFin, eMesIni = ui.eMesIni, eDatComFin = ui.eDatComFin, eDatComIni = ui.eDatComIni;
  eDatVenIni = ui.eDatVenIni, eDatVenFin = ui.eDatVenFin, cbCliNov = ui.cbCliNov;
  eEst = ui.eEst, eMesNas = ui.eMesNas, eDiaNas = ui.eDiaNas;
  eCodVen = ui.eCodVen, eCodCid = ui.eCodCid, eCodReg = ui.eCodReg, eCodCon = ui.eCodCon, eCodCat = ui.eCodCat;
  eCodGui = ui.eCodGui, eCodMar = ui.eCodMar, cbCliDev = ui.cbCliDev, cbCadCli = ui.cbCadCli, cbDadVen = ui.cbDadVen;
  rgLisVal = ui.rgLisVal, lbOrd = ui.lbOrd, SpeedButton4 = ui.SpeedButton4, SpeedButton5 = ui.SpeedButton5;
  bCon = ui.bCon, bEti = ui.bEti;
  // One radio button per tab: they are kept in line by hand, across tabs.
  for (QRadioButton* rb : {rb1, rb2, rb3, rb7}) rb->setAutoExclusive(false);
  rb1->setChecked(true);
  rgLisVal->SetItems({QStringLiteral("Total Movimentação"), QStringLiteral("Ultima Movimentação")});
  rgLisVal->SetItemIndex(0);
  PrepararOrdemRelatorio(lbOrd, kOrdensCliIna, SpeedButton4, SpeedButton5);
  sql = QStringLiteral(
      "select \n"
      "cliente.cod, fan, raz, cliente.fon, max(pedsai.dat) dat, sum(pedsai.valliq) val, cidade.cid, cidade.uf, "
      "cliente.con\n"
      "/*s*/ /*p*/\n"
      "from cliente\n"
      "left join pedsai on cliente.cod = pedsai.codcli\n"
      "left join cidade on cidade.cod  = cliente.codcid\n"
      "left join guia   on guia.cod    = cliente.codgui\n"
      "/*l*/\n"
      "/*w*/\n"
      "\n"
      "group by cliente.cod, fan, raz, cliente.fon, cid, uf, cliente.con\n"
      "/*g*/\n"
      "\n"
      "/*o*/");
  sqlCliDev = QStringLiteral(
      "select ParRec.datVen, ParRec.VlrPag, receber.codcli\n"
      "from receber, ParRec\n"
      "where receber.cod=parrec.codrec\n"
      "and ParRec.pag<>1\n"
      "/*w*/");
  PrepararFormulario(*this);
  vCamRel = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QStringLiteral("CampoRelPagRec"),
                        QStringLiteral("raz"))
                .trimmed();
  if (vCamRel.isEmpty()) vCamRel = QStringLiteral("raz");
  const auto campoCliente = [](const char* c) { return ExisteColuna(QStringLiteral("cliente"), QLatin1String(c)); };
  temCodVen_ = campoCliente("codven");
  temCel_ = campoCliente("cel");
  const std::pair<tEditFind*, const char*> opcionais[] = {{eCodCon, "codcon"}, {eCodCat, "codcat"}, {eCodVen, "codven"}};
  for (const auto& [campo, coluna] : opcionais)
    if (!campoCliente(coluna)) {
      campo->setVisible(false);
      campo->SetText(QString());
    }
  listarUltima_ = OpcaoInstalacaoLigada(QStringLiteral("ListarValorUltimaVenda"));
  rgLisVal->setVisible(listarUltima_);
  // The last ticked of the remembered radio buttons picks the tab.
  int aba = 0;
  const QRadioButton* radios[] = {rb1, rb2, rb3, rb7};
  for (int i = 0; i < 4; ++i)
    if (radios[i]->isChecked()) aba = i;
  pcHis->setCurrentIndex(aba);
  MudarAba(aba);
  pcFil->setCurrentIndex(0);
  connect(pcHis, &QTabWidget::currentChanged, this, [this](int i) { MudarAba(i); });
  for (QLineEdit* e : {eMesFin, eMesIni})
    connect(e, &QLineEdit::textEdited, this, [this] { pcHis->setCurrentIndex(0); });
  for (QLineEdit* e : {eDatComFin, eDatComIni})
    connect(e, &QLineEdit::textEdited, this, [this] { pcHis->setCurrentIndex(1); });
  for (QPushButton* b : {bCon, bEti})
    connect(b, &QPushButton::clicked, this, [this, b] { bConClick(b); });
}

void TRelCliIna::MudarAba(int aba) {
  QRadioButton* radios[] = {rb1, rb2, rb3, rb7};
  for (int i = 0; i < 4; ++i) radios[i]->setChecked(i == aba);
}

void TRelCliIna::AlinharRadios() { MudarAba(pcHis->currentIndex()); }

bool TRelCliIna::CalcularJanela() {
  vDatIni = vDatFin = QDate();
  const QDate hoje = Relogio::Hoje();
  if (rb1->isChecked()) {
    const QString fin = eMesFin->text().trimmed(), ini = eMesIni->text().trimmed();
    if (!VerificarInteiro(fin) || (!ini.isEmpty() && !VerificarInteiro(ini))) {
      AvisoCliIna(QStringLiteral("Insira um número de meses válido"));
      return false;
    }
    // A month counts as 30 days; without a start the window is open.
    if (!ini.isEmpty()) vDatIni = hoje.addDays(-30 * ini.toInt());
    vDatFin = hoje.addDays(-30 * fin.toInt());
  } else if (rb2->isChecked() || rb7->isChecked()) {
    QLineEdit* ini = rb2->isChecked() ? eDatComIni : eDatVenIni;
    QLineEdit* fin = rb2->isChecked() ? eDatComFin : eDatVenFin;
    QLineEdit* obrigatorio = rb2->isChecked() ? fin : ini;
    if (!ValidarData(obrigatorio->text())) {
      AvisoCliIna(QStringLiteral("Insira uma data válida"));
      return false;
    }
    if (ValidarData(fin->text())) vDatFin = ConverterData(fin->text());
    if (ValidarData(ini->text())) vDatIni = ConverterData(ini->text());
  } else {
    vDatIni = QDate(1900, 1, 1);
    vDatFin = QDate(3000, 1, 1);
  }
  if (vDatFin.isValid() && vDatIni.isValid() && vDatFin < vDatIni) {
    AvisoCliIna(QStringLiteral("Insira um período válido"));
    return false;
  }
  return true;
}

bool TRelCliIna::AbrirClientes() {
  for (tEditFind* campo : {eCodVen, eCodCid, eCodReg, eCodCon, eCodCat, eCodGui, eCodMar})
    if (OferecidoNaJanela(campo, this) && !campo->Text().trimmed().isEmpty() && !campo->IsValid()) return false;
  const auto preenchido = [](tEditFind* c) { return !c->Text().trimmed().isEmpty() && c->IsValid(); };
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and ((Cliente.Ativo=1) or (Cliente.Ativo is Null))"));
  if (preenchido(eCodVen)) {
    const QString v = c.Inteiros(eCodVen->Text());
    c.Condicao(QStringLiteral("and (Cliente.CodVen = any(") + v + QStringLiteral(") or PedSai.CodVen = any(") + v +
               QStringLiteral("))"));
  }
  c.Codigos(preenchido(eCodCid) ? eCodCid : nullptr, QStringLiteral("Cidade.Cod"));
  c.Codigos(preenchido(eCodReg) ? eCodReg : nullptr, QStringLiteral("Cidade.CodReg"));
  if (!eEst->text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and Cidade.Uf = ") + c.Valor(eEst->text().trimmed().toUpper()));
  c.Codigos(preenchido(eCodCon) ? eCodCon : nullptr, QStringLiteral("Cliente.CodCon"));
  c.Codigos(preenchido(eCodCat) ? eCodCat : nullptr, QStringLiteral("Cliente.CodCat"));
  const auto data = [](const QLineEdit* e) { return ValidarData(e->text()) ? ConverterData(e->text()) : QDate(); };
  const QDate intIni = data(eDatVenIni), intFin = data(eDatVenFin);
  if (rb7->isChecked()) c.Periodo(QStringLiteral("pedsai.Dat"), intIni, intFin);
  if (!eCodGui->Text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and cliente.codgui = ") + c.Valor(eCodGui->Text().trimmed().toInt()));
  if (!eMesNas->text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and extract(month from cliente.DatNas) = ") + c.Valor(eMesNas->text().trimmed().toInt()));
  if (!eDiaNas->text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and extract(day from cliente.DatNas) = ") + c.Valor(eDiaNas->text().trimmed().toInt()));
  if (cbCliNov->isChecked()) c.Periodo(QStringLiteral("Cliente.DatCad"), intIni, intFin);
  QString joins;
  if (preenchido(eCodMar)) {
    joins = QStringLiteral(
        "left join itepedsa on pedsai.cod = itepedsa.codped\n"
        "left join mercador on mercador.cod = itepedsa.codmer");
    c.Codigos(eCodMar, QStringLiteral("mercador.codmar"));
  }
  QString modelo = sql;
  if (temCodVen_) {
    modelo.replace(QStringLiteral("/*s*/"), QStringLiteral(",vendedor.ven"));
    modelo.replace(QStringLiteral("/*g*/"), QStringLiteral(",vendedor.ven"));
    joins += QStringLiteral("\nleft join vendedor on vendedor.cod=cliente.codven");
  }
  if (listarUltima_) modelo.replace(QStringLiteral("/*p*/"), QStringLiteral(",max(PedSai.cod) MaxCodPed"));
  modelo.replace(QStringLiteral("/*l*/"), joins);
  AbrirConsultaQuadro(q, modelo, c, ClausulaOrdemRelatorio(lbOrd).join(u'\n'));
  LerDevedores();
  return true;
}

// Unpaid instalments due strictly before today less the grace days.
void TRelCliIna::LerDevedores() {
  devedores_.clear();
  if (!cbCliDev->isChecked()) return;
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and ParRec.DatVen < ") +
             c.Valor(Relogio::Hoje().addDays(-static_cast<int>(DiasCarenciaBloqueio))));
  QString modelo = sqlCliDev;
  modelo.replace(QStringLiteral("/*w*/"), c.Linhas().join(u'\n'));
  AbrirConsultaRelatorio(qCliDev, modelo, c.Parametros());
  for (qCliDev->First(); !qCliDev->Eof(); qCliDev->Next())
    devedores_.insert(qCliDev->FieldByName(QStringLiteral("codcli"))->AsInteger());
}

bool TRelCliIna::Passa() const {
  if (cbCliDev->isChecked() && devedores_.contains(q->FieldByName(QStringLiteral("cod"))->AsInteger())) return false;
  if (rb3->isChecked()) return true;
  // A customer who never bought stands at the zero date.
  const TField* dat = q->FieldByName(QStringLiteral("dat"));
  const QDate ultima = dat->IsNull() ? QDate() : dat->AsDate();
  if (!ultima.isValid()) return !vDatIni.isValid();
  return (!vDatIni.isValid() || ultima >= vDatIni) && vDatFin.isValid() && ultima <= vDatFin;
}

void TRelCliIna::bConClick(QPushButton* botao) {
  AlinharRadios();
  if (!CalcularJanela() || !AbrirClientes()) return;
  if (botao == bEti) {
    Etiqueta();
    return;
  }
  cancelar = false;
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

// The codes go as one bound array whatever their number; with none passing
// the label form lists nobody.
void TRelCliIna::Etiqueta() {
  QList<int> codigos;
  for (q->First(); !q->Eof(); q->Next())
    if (Passa()) codigos << q->FieldByName(QStringLiteral("cod"))->AsInteger();
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tRelEtiCli")));
  auto* qEti = f ? f->findChild<Consulta*>(QStringLiteral("q")) : nullptr;
  if (!qEti) return;
  QString texto = qEti->SQL.join(u'\n');
  texto.replace(QStringLiteral("/*w*/"), QStringLiteral("where cliente.cod = any(:clientes::integer[])"));
  qEti->SQL = texto.split(u'\n');
  qEti->SetParam(QStringLiteral("clientes"), VetorPg(codigos));
  f->ShowModal();
}
