// The "Detalhado" tab of TRelCliCon: the consignment movements one by one,
// optionally with their products, totals overall and by category.  A
// movement bringing goods in ("E") counts negative on both sides.
#include <QCheckBox>
#include <QFont>
#include <QTabWidget>

#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/contador_relatorio.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/relclicon.h"

namespace {
constexpr int kLarguraDetalhado = 132;

bool Preenchido(tEditFind* campo) { return campo && !campo->Text().trimmed().isEmpty() && campo->IsValid(); }
}  // namespace

QString SqlVenConDetalhado() {
  return QStringLiteral(
      "select distinct vencon.codcli,\n"
      "/*cliente*/.fon fon,\n"
      "/*cliente*/.fan fan,\n"
      "cidade.cid cid,\n"
      "/*guia.gui gui,*/\n"
      "vencon.pen,\n"
      "vencon.cod codvencon,\n"
      "vencon.dat,\n"
      "vencon.EntSai,\n"
      "venCon.codCat\n"
      "\n"
      "from vencon\n"
      "\n"
      "left join /*cliente*/ on /*cliente*/.cod = vencon.codcli\n"
      "left join cidade      on cidade.cod      = /*cliente*/.codcid\n"
      "left join Vendedor    on Vendedor.Cod    = VenCon.CodVen\n"
      "/*left join guia on guia.cod = cliente.codgui*/\n"
      "\n"
      "/*w*/\n"
      "\n"
      "order by vencon.cod");
}

// The party field of the tab, made for the side.
void TRelCliCon::CriarCampoParte() {
  delete eCodCliFor;
  eCodCliFor = new tEditFind(eDat->parentWidget());
  eCodCliFor->SetName(NomComCodCliFor);
  eCodCliFor->SetCaption(VenCon ? QStringLiteral("Cliente:") : QStringLiteral("Fornecedor:"));
  eCodCliFor->SetTabela(TabCliFor);
  eCodCliFor->SetCampoChave(QStringLiteral("Cod"));
  eCodCliFor->SetCampoResposta(QStringLiteral("Fan"));
  eCodCliFor->setGeometry(116, 93, 440, 26);
  QFont fonte(QStringLiteral("Courier"));
  fonte.setStyleHint(QFont::Monospace);
  fonte.setBold(true);
  eCodCliFor->setFont(fonte);
  eCodCliFor->show();
  setTabOrder(eDat, cbSitPen);
  setTabOrder(cbSitPen, cbSitCon);
  setTabOrder(cbSitCon, eCodCat_Det);
  setTabOrder(eCodCat_Det, eCodCliFor);
  setTabOrder(eCodCliFor, eCodVen_Det);
  setTabOrder(eCodVen_Det, cbExiPro);
}

void TRelCliCon::BitBtn2Click() {
  for (tEditFind* campo : {eCodCat_Det, eCodCliFor, eCodVen_Det})
    if (!campo->Text().trimmed().isEmpty() && !campo->IsValid()) return;
  if (!cbSitPen->isChecked() && !cbSitCon->isChecked()) {
    cbSitPen->setChecked(true);
    cbSitCon->setChecked(true);
  }
  CondicoesRelatorio c;
  if (!eDat->Descricao().trimmed().isEmpty() && eDat->IsValid())
    c.Periodo(QStringLiteral("VenCon.Dat"), ConverterData(eDat->DataInicials()), ConverterData(eDat->DataFinals()));
  c.Codigos(eCodCat_Det, QStringLiteral("VenCon.CodCat"));
  if (Preenchido(eCodCliFor))
    c.Condicao(QStringLiteral("and vencon.codcli=") + c.Valor(eCodCliFor->Text().trimmed().toInt()));
  c.Condicao(VenCon ? QStringLiteral("and vencon.clifor='C'") : QStringLiteral("and vencon.clifor='F'"));
  c.Codigos(eCodVen_Det, QStringLiteral("VenCon.CodVen"));
  QString modelo = sqlVenCon;
  modelo.replace(QStringLiteral("/*cliente*/"), VenCon ? QStringLiteral("cliente") : QStringLiteral("forneced"));
  if (VenCon) {
    modelo.replace(QStringLiteral("/*guia.gui gui,*/"), QStringLiteral("guia.gui gui,"));
    modelo.replace(QStringLiteral("/*left join guia on guia.cod = cliente.codgui*/"),
                   QStringLiteral("left join guia on guia.cod = cliente.codgui"));
  }
  AbrirConsultaQuadro(qVenCon, modelo, c);
  visGui_ = VerificarPermissao(QStringLiteral("Visgui"), QStringLiteral("CadPedSai"));
  filtros_ = FiltrosDetalhado();
  tDet.clear();
  cancelar_ = false;
  {
    ContadorRelatorio contador(this, qVenCon->RecordCount());
    for (qVenCon->First(); !qVenCon->Eof(); qVenCon->Next()) {
      const auto campo = [this](const char* nome) { return qVenCon->FieldByName(QLatin1String(nome)); };
      const bool pendente = !campo("pen")->IsNull() && campo("pen")->AsInteger() == 1;
      if ((pendente && cbSitPen->isChecked()) || (!pendente && cbSitCon->isChecked())) {
        MovimentoCliCon m;
        m.CodCat = campo("codcat")->AsInteger();
        m.CodCli = campo("codcli")->AsInteger();
        m.Fan = campo("fan")->AsString();
        m.Cid = campo("cid")->AsString();
        m.Dat = campo("dat")->AsDate();
        m.fon = campo("fon")->AsString();
        if (VenCon) m.Gui = campo("gui")->AsString();
        m.CodVenCon = campo("codvencon")->AsInteger();
        m.EntSai = campo("entsai")->AsString();
        m.Sit = pendente ? QStringLiteral("P") : QStringLiteral("C");
        tDet.push_back(m);
      }
      contador.Avancar();
      if (contador.Cancelado()) {
        cancelar_ = true;
        break;
      }
    }
  }
  CarregarItensDetalhado();
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeDetalhado(); });
}

void TRelCliCon::CarregarItensDetalhado() {
  itens_.clear();
  QList<int> codigos;
  for (const MovimentoCliCon& m : tDet) codigos << m.CodVenCon;
  if (codigos.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select itevenco.codvencon, itevenco.qua, itevenco.val, mercador.cod is not null, mercador.codbar, "
                     "mercador.mer, mercador.codtam from itevenco left join mercador on mercador.cod = itevenco.codmer "
                     "where itevenco.codvencon = any($1::integer[]) order by itevenco.codvencon, itevenco.cod"),
      {VetorPg(codigos)});
  for (int i = 0; i < r.Linhas(); ++i) {
    ItemCliCon it;
    it.Qua = DecimalEm(r, i, 1);
    it.Val = DecimalEm(r, i, 2);
    it.achado = TextoEm(r, i, 3) == u"t";
    it.CodBar = TextoEm(r, i, 4);
    it.Mer = TextoEm(r, i, 5);
    it.CodTam = TextoEm(r, i, 6);
    itens_[InteiroEm(r, i, 0)] << it;
  }
}

QStringList TRelCliCon::FiltrosDetalhado() const {
  QStringList f;
  if (!eDat->Descricao().trimmed().isEmpty() && eDat->IsValid()) f << QStringLiteral("Período: ") + eDat->Descricao();
  QString situacao = QStringLiteral("Situação:");
  if (cbSitPen->isChecked()) situacao += QStringLiteral(" Pendente");
  if (cbSitCon->isChecked()) situacao += QStringLiteral(" Concluido");
  f << situacao;
  if (Preenchido(eCodCat_Det)) f << QStringLiteral("Categor: ") + eCodCat_Det->Descricao();
  if (Preenchido(eCodVen_Det)) f << QStringLiteral("Vended.: ") + eCodVen_Det->Descricao();
  if (Preenchido(eCodCliFor)) f << TipCliFor + QStringLiteral(": ") + eCodCliFor->Descricao();
  f << QStringLiteral("T: Tipo do movimento consignado <S>saida <E>entrada")
    << QStringLiteral("S: Situação do movimento consignado <P>pendente <C>concluido");
  return f;
}

void TRelCliCon::CabecalhoDetalhado() {
  tRelSof1& r = *relatorio_;
  const bool produtos = cbExiPro->isChecked();
  QList<ColunaRelatorio> colunas = {{1, QStringLiteral("Consig")}, {11, TipCliFor}};
  if (!produtos) colunas << ColunaRelatorio{42, QStringLiteral("      Qtde")} << ColunaRelatorio{53, QStringLiteral("     Valor")};
  colunas << ColunaRelatorio{64, QStringLiteral("T")} << ColunaRelatorio{66, QStringLiteral("S")}
          << ColunaRelatorio{68, QStringLiteral("Cidade")} << ColunaRelatorio{87, QStringLiteral("Data")}
          << ColunaRelatorio{96, QStringLiteral("Fone")};
  if (visGui_) colunas << ColunaRelatorio{117, QStringLiteral("Guia")};
  ImprimirCabecalhoQuadro(r, windowTitle() + QStringLiteral(" - ") + pcRel->tabText(pcRel->currentIndex()),
                          kLarguraDetalhado, filtros_, colunas);
  if (!produtos) return;
  const int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, QStringLiteral("Referência"));
  r.ImprimeTexto(14, linha, QStringLiteral("Produto"));
  if (RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho) r.ImprimeTexto(56, linha, QStringLiteral("Tam"));
  r.ImprimeTexto(61, linha, QStringLiteral("    Quant."));
  r.ImprimeTexto(69, linha, QStringLiteral("        Valor"));
  r.ImprimeTexto(84, linha, QStringLiteral("   Valor Tot."));
  r.ImprimeTexto(1, linha + 1, QString(kLarguraDetalhado, u'-'));
}

void TRelCliCon::ImprimeDetalhado() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, qVenCon);
  CabecalhoDetalhado();
  const bool produtos = cbExiPro->isChecked();
  std::vector<TotCatCliCon> categorias;
  Decimal quaTotal, valTotal;
  for (size_t i = 0; i < tDet.size(); ++i) {
    const MovimentoCliCon& m = tDet[i];
    const bool entrada = m.EntSai.trimmed() == u"E";
    const QList<ItemCliCon> itens = itens_.value(m.CodVenCon);
    Decimal qua, val;
    for (const ItemCliCon& it : itens) {
      qua += it.Qua;
      val += it.Qua * it.Val;
    }
    if (entrada) {
      qua = -qua;
      val = -val;
    }
    // The line goes out left to right.
    const int linhaMov = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linhaMov, QString::asprintf("%6d", m.CodVenCon));
    r.ImprimeTexto(11, linhaMov, m.Fan.left(29));
    if (!produtos) {
      r.ImprimeTexto(41, linhaMov, FormatoNDecimal(qua, 10));
      r.ImprimeTexto(53, linhaMov, FormatoNDecimal(val, 10));
    }
    r.ImprimeTexto(64, linhaMov, m.EntSai);
    r.ImprimeTexto(66, linhaMov, m.Sit);
    r.ImprimeTexto(68, linhaMov, m.Cid.left(18));
    if (m.Dat.isValid()) r.ImprimeTexto(87, linhaMov, m.Dat.toString(QStringLiteral("dd/MM/yy")));
    r.ImprimeTexto(96, linhaMov, m.fon.left(20));
    if (visGui_) r.ImprimeTexto(117, linhaMov, m.Gui.left(14));
    const Decimal sinal = entrada ? Decimal(-1) : Decimal(1);
    for (int k = 0; produtos && k < itens.size(); ++k) {
      const ItemCliCon& it = itens[k];
      if (!it.achado) continue;
      const int linha = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, linha, it.CodBar.left(11));
      r.ImprimeTexto(14, linha, it.Mer.left(40));
      if (RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho) r.ImprimeTexto(56, linha, it.CodTam.left(3));
      r.ImprimeTexto(61, linha, FormatoNDecimal(it.Qua * sinal, 7));
      r.ImprimeTexto(69, linha, FormatoNDecimal(it.Val * sinal, 13));
      r.ImprimeTexto(84, linha, FormatoNDecimal(it.Qua * it.Val * sinal, 13));
      if (r.texto.EjetarPagina && (k + 1 < itens.size() || i + 1 < tDet.size())) {
        r.EjectTexto();
        CabecalhoDetalhado();
      }
    }
    if (produtos) {
      const int linha = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, linha, QStringLiteral("Total do romaneio:"));
      r.ImprimeTexto(61, linha, FormatoNDecimal(qua, 7));
      r.ImprimeTexto(84, linha, FormatoNDecimal(val, 13));
      r.ImprimeTexto(1, linha + 1, QString());
    }
    quaTotal += qua;
    valTotal += val;
    SomarCategoriaCliCon(categorias, m.CodCat, qua, val);
    if (r.texto.EjetarPagina && i + 1 < tDet.size()) {
      r.EjectTexto();
      CabecalhoDetalhado();
    }
  }
  if (!tDet.empty()) {
    const int linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
    r.ImprimeTexto(produtos ? 61 : 41, linha, FormatoNDecimal(quaTotal, produtos ? 7 : 10));
    r.ImprimeTexto(produtos ? 84 : 53, linha, FormatoNDecimal(valTotal, produtos ? 13 : 10));
  }
  ImprimirTotaisCategoria(categorias, 41, 53);
  if (cancelar_) r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QStringLiteral("Cancelado..."));
  r.finalizar(true);
}
