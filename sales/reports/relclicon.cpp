#include "sales/reports/relclicon.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVariant>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/motor_consignado.h"
#include "sales/reports/contador_relatorio.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relclicon.h"

namespace {
constexpr int kLarguraRelCliCon = 132;

// The fields "Ordem:" sorts on, in the order of its items.
const QStringList kCamposOrdemCliCon = {QStringLiteral("codcli"), QStringLiteral("fan"), QStringLiteral("val"),
                                        QStringLiteral("dat")};

bool AntesCliCon(const LinhaCliCon& a, const LinhaCliCon& b, const QString& campo) {
  if (campo == u"fan") return a.Fan.compare(b.Fan, Qt::CaseInsensitive) < 0;
  if (campo == u"val") return a.Val < b.Val;
  if (campo == u"dat") return a.Dat < b.Dat;
  return a.CodCli < b.CodCli;
}

// The party's balance as the settlement screen shows it, nothing marked.
struct SaldoCliCon {
  Decimal qua, val;
  bool passa = true;   // false: the product filter leaves the party out
};

SaldoCliCon SaldoDaParte(MotorConsignado& m, const QString& referencia) {
  m.ConsultarPedidos();
  m.ConsultarItens();
  SaldoCliCon s;
  if (referencia.isEmpty()) {
    s.qua = m.Totais.R - m.Totais.D;
    s.val = m.Totais.VR - m.Totais.VD;
    return s;
  }
  s.passa = false;
  for (const ProdutoConsignado* p : m.LinhasReferencia(referencia)) {
    s.qua += p->QuaVen();
    s.val += p->ValTot();
    if (p->QuaVen() > Decimal(0)) s.passa = true;
  }
  return s;
}
}  // namespace

TRelCliCon::TRelCliCon(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelCliCon ui;
  ui.setupUi(this);
  pcRel = ui.pcRel, eOrd = ui.eOrd, eCodMer = ui.eCodMer, eCodCat_Res = ui.eCodCat_Res;
  eCodVen_Res = ui.eCodVen_Res, bPes = ui.bPes;
  eDat = ui.eDat, eCodCat_Det = ui.eCodCat_Det, eCodVen_Det = ui.eCodVen_Det;
  cbSitPen = ui.cbSitPen, cbSitCon = ui.cbSitCon, cbExiPro = ui.cbExiPro, BitBtn2 = ui.BitBtn2;
  qVenCon = CriarConsultaRelatorio(this, QStringLiteral("qVenCon"));
  PrepararFormulario(*this);
  sqlVenCon = SqlVenConDetalhado();
  sql = QStringLiteral(
      "select distinct vencon.codcli,\n"
      "/*cliente*/.fan fan,\n"
      "/*cliente*/.fon fon,\n"
      "cidade.cid cid\n"
      "/*,guia.gui gui*/\n"
      "from vencon\n"
      "\n"
      "left join /*cliente*/ on /*cliente*/.cod = vencon.codcli\n"
      "left join cidade on cidade.cod = /*cliente*/.codcid\n"
      "/*left join guia on guia.cod = cliente.codgui*/\n"
      "\n"
      "/*w*/\n"
      "\n"
      "/*o*/");
  CriarObjetoCodCliFor(true);
  connect(bPes, &QPushButton::clicked, this, [this] { bPesClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TRelCliCon::CriarObjetoCodCliFor(bool venCon) {
  VenCon = venCon;
  TipCliFor = venCon ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor");
  TabCliFor = venCon ? QStringLiteral("Cliente") : QStringLiteral("Forneced");
  NomComCodCliFor = venCon ? QStringLiteral("eCodCli") : QStringLiteral("eCodFor");
  setWindowTitle(venCon ? QStringLiteral("Relatório de Cliente Consignado")
                        : QStringLiteral("Relatório de Consignado de Fornecedor"));
  CriarCampoParte();
}

QStringList TRelCliCon::FiltrosResumo() const {
  QStringList f;
  if (eCodMer->IsValid() && !eCodMer->Text().trimmed().isEmpty())
    f << QStringLiteral("Mercadoria.: ") + eCodMer->Descricao();
  if (eCodCat_Res->IsValid() && !eCodCat_Res->Text().trimmed().isEmpty())
    f << QStringLiteral("Categoria..: ") + eCodCat_Res->Descricao();
  if (eCodVen_Res->IsValid() && !eCodVen_Res->Text().trimmed().isEmpty())
    f << QStringLiteral("Vendedor...: ") + eCodVen_Res->Descricao();
  return f;
}

void TRelCliCon::bPesClick() {
  for (tEditFind* campo : {eCodMer, eCodCat_Res, eCodVen_Res})
    if (!campo->Text().trimmed().isEmpty() && !campo->IsValid()) return;
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and pen=1"));
  c.Codigos(eCodCat_Res, QStringLiteral("VenCon.CodCat"));
  c.Codigos(eCodVen_Res, QStringLiteral("VenCon.CodVen"));
  c.Condicao(VenCon ? QStringLiteral("and VenCon.CliFor='C'") : QStringLiteral("and VenCon.CliFor='F'"));
  QString modelo = sql;
  modelo.replace(QStringLiteral("/*cliente*/"), VenCon ? QStringLiteral("cliente") : QStringLiteral("forneced"));
  if (VenCon) {
    modelo.replace(QStringLiteral("/*,guia.gui gui*/"), QStringLiteral(",guia.gui gui"));
    modelo.replace(QStringLiteral("/*left join guia on guia.cod = cliente.codgui*/"),
                   QStringLiteral("left join guia on guia.cod = cliente.codgui"));
  }
  // The parties are walked in code order; the chosen order sorts the lines.
  AbrirConsultaQuadro(q, modelo, c, QStringLiteral("order by vencon.codcli"));
  const int escolha = eOrd->currentIndex();
  CampoOrdem = escolha >= 0 && escolha < kCamposOrdemCliCon.size() ? kCamposOrdemCliCon[escolha]
                                                                    : kCamposOrdemCliCon.first();
  visGui_ = VerificarPermissao(QStringLiteral("Visgui"), QStringLiteral("CadPedSai"));
  filtros_ = FiltrosResumo();
  linhas_.clear();
  cancelar_ = false;
  std::vector<int> zerados;
  CaminharPartes(zerados);
  FecharMovimentos(zerados);
  std::stable_sort(linhas_.begin(), linhas_.end(),
                   [this](const LinhaCliCon& a, const LinhaCliCon& b) { return AntesCliCon(a, b, CampoOrdem); });
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

// Reads only: the closings are written together afterwards, so no
// transaction stays open while the counter serves "Cancelar".
void TRelCliCon::CaminharPartes(std::vector<int>& zerados) {
  const QString referencia = eCodMer->Text().trimmed().isEmpty() ? QString() : eCodMer->Text().trimmed();
  const QString categorias = eCodCat_Res->IsValid() ? eCodCat_Res->Text().trimmed() : QString();
  ContadorRelatorio contador(this, q->RecordCount());
  for (q->First(); !q->Eof(); q->Next()) {
    const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
    MotorConsignado m;
    m.VenCon = VenCon;
    m.vAceCon = false;
    m.eCodCli = QString::number(campo("codcli")->AsInteger());
    m.eCodCat = categorias;
    const SaldoCliCon s = SaldoDaParte(m, referencia);
    if (s.passa && s.qua != Decimal(0)) {
      LinhaCliCon l;
      l.CodCli = campo("codcli")->AsInteger();
      l.Fan = campo("fan")->AsString();
      l.fon = campo("fon")->AsString();
      l.Cid = campo("cid")->AsString();
      // Suppliers have no guide.
      if (visGui_ && VenCon) l.Gui = campo("gui")->AsString();
      l.Qua = s.qua;
      l.Val = s.val;
      if (!m.cVenCon.empty()) {
        l.Dat = m.cVenCon.front().Dat;
        l.CodVen = m.cVenCon.front().CodVen;
        l.CodCat = m.cVenCon.front().CodCat;
      }
      linhas_.push_back(l);
    } else if (s.passa && referencia.isEmpty()) {
      // With a product filter the closing would take other products' movements.
      zerados.push_back(m.eCodCli.toInt());
    }
    contador.Avancar();
    if (contador.Cancelado()) {
      cancelar_ = true;
      break;
    }
  }
}

// Pending movements left without items before today, and those of the
// parties whose balance came to nothing, closed in one transaction; each
// party's balance is taken again with its movements locked, so a movement
// another workstation added meanwhile keeps the party open.
void TRelCliCon::FecharMovimentos(const std::vector<int>& zerados) {
  const QString exportou =
      ExisteColuna(QStringLiteral("vencon"), QStringLiteral("exportou")) ? QStringLiteral(", exportou = 0") : QString();
  const QString categorias = eCodCat_Res->IsValid() ? eCodCat_Res->Text().trimmed() : QString();
  TransacaoGuarda t;
  ExecutarMeu(QStringLiteral("update vencon set pen = 0") + exportou +
                  QStringLiteral(" where pen = 1 and dat < $1 and not exists "
                                 "(select 1 from itevenco where itevenco.codvencon = vencon.cod)"),
              {Relogio::Hoje()});
  for (const int parte : zerados) {
    ExecutarMeu(QStringLiteral("select cod from vencon where codcli = $1 and clifor = $2 and pen = 1 for update"),
                {parte, VenCon ? QStringLiteral("C") : QStringLiteral("F")});
    MotorConsignado m;
    m.VenCon = VenCon;
    m.vAceCon = false;
    m.eCodCli = QString::number(parte);
    m.eCodCat = categorias;
    if (SaldoDaParte(m, {}).qua != Decimal(0)) continue;
    QList<int> codigos;
    for (const MovimentoConsignado& mov : m.cVenCon) codigos << mov.cod;
    if (codigos.isEmpty()) continue;
    ExecutarMeu(QStringLiteral("update vencon set pen = 0") + exportou +
                    QStringLiteral(" where cod = any($1::integer[])"),
                {VetorPg(codigos)});
  }
  t.Confirmar();
}

void TRelCliCon::Cabecalho() {
  QList<ColunaRelatorio> colunas = {{1, QStringLiteral("Cod")},          {11, TipCliFor},
                                    {41, QStringLiteral("      Qtde")},  {51, QStringLiteral("     Valor")},
                                    {64, QStringLiteral("Cidade")},      {83, QStringLiteral("Data")},
                                    {94, QStringLiteral("Fone")},        {113, QStringLiteral("Vend")}};
  if (visGui_) colunas << ColunaRelatorio{119, QStringLiteral("Guia")};
  ImprimirCabecalhoQuadro(*relatorio_, windowTitle() + QStringLiteral(" - ") + pcRel->tabText(pcRel->currentIndex()),
                          kLarguraRelCliCon, filtros_, colunas);
}

void TRelCliCon::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  Cabecalho();
  std::vector<TotCatCliCon> categorias;
  Decimal quaTotal, valTotal;
  for (size_t i = 0; i < linhas_.size(); ++i) {
    const LinhaCliCon& l = linhas_[i];
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::asprintf("%6d", l.CodCli));
    r.ImprimeTexto(11, linha, l.Fan.left(28));
    r.ImprimeTexto(40, linha, FormatarValorRelatorio(l.Qua, 10));
    r.ImprimeTexto(51, linha, FormatarValorRelatorio(l.Val, 10));
    r.ImprimeTexto(64, linha, l.Cid.left(18));
    if (l.Dat.isValid()) r.ImprimeTexto(83, linha, l.Dat.toString(QStringLiteral("dd/MM/yyyy")));
    r.ImprimeTexto(94, linha, l.fon.left(24));
    r.ImprimeTexto(113, linha, QString::asprintf("%3d", l.CodVen));
    if (visGui_) r.ImprimeTexto(119, linha, l.Gui.left(12));
    quaTotal += l.Qua;
    valTotal += l.Val;
    SomarCategoriaCliCon(categorias, l.CodCat, l.Qua, l.Val);
    if (r.texto.EjetarPagina && i + 1 < linhas_.size()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  if (!linhas_.empty()) {
    const int linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
    r.ImprimeTexto(40, linha, FormatoNDecimal(quaTotal, 10));
    r.ImprimeTexto(51, linha, FormatoNDecimal(valTotal, 10));
  }
  ImprimirTotaisCategoria(categorias, 40, 51);
  if (cancelar_) r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QStringLiteral("Cancelado..."));
  r.finalizar(true);
}

// Only when the first code met is a category: movements without one,
// printed first, leave the block out.  A page full before a category line
// ejects and prints the page header.
void TRelCliCon::ImprimirTotaisCategoria(const std::vector<TotCatCliCon>& categorias, int colQua, int colVal) {
  if (categorias.empty() || categorias.front().codigo.isEmpty()) return;
  tRelSof1& r = *relatorio_;
  const bool detalhado = pcRel->currentIndex() == 1;
  int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, QString(kLarguraRelCliCon, u'-'));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Totais por Categoria"));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Categoria"));
  r.ImprimeTexto(colQua, linha, QStringLiteral("Quantidade"));
  r.ImprimeTexto(colVal, linha, QStringLiteral("     Valor"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraRelCliCon, u'-'));
  for (const TotCatCliCon& t : categorias) {
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      detalhado ? CabecalhoDetalhado() : Cabecalho();
    }
    linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, t.codigo);
    if (!t.codigo.isEmpty()) {
      const ResultadoPg nome = ExecutarMeu(QStringLiteral("select cat from categori where cod = $1"), {t.codigo.toInt()});
      if (nome.Linhas() > 0) r.ImprimeTexto(5, linha, TextoEm(nome, 0, 0).left(20));
    }
    r.ImprimeTexto(colQua, linha, FormatoNDecimal(t.QuaCat, 10));
    r.ImprimeTexto(colVal, linha, FormatoNDecimal(t.ValVenCat, 10));
  }
}

void SomarCategoriaCliCon(std::vector<TotCatCliCon>& categorias, int codCat, const Decimal& qua, const Decimal& val) {
  // Movements without a category fall together under the empty code.
  const QString codigo = codCat ? QString::number(codCat) : QString();
  auto cat = std::find_if(categorias.begin(), categorias.end(),
                          [&codigo](const TotCatCliCon& t) { return t.codigo == codigo; });
  if (cat == categorias.end()) cat = categorias.insert(categorias.end(), TotCatCliCon{codigo, {}, {}});
  cat->QuaCat += qua;
  cat->ValVenCat += val;
}
