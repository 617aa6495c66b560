#include "sales/reports/relped.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "business/configuracao.h"
#include "business/grade_tamanhos.h"
#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/ordem_relatorio.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relped.h"

namespace {
constexpr int kLarguraRelPed = 132;
constexpr int kTodosRelPed = 2;
constexpr int kNaoImprimirRelPed = 0;
// The size grid's columns, as the size-grid routine reads them.
constexpr int kColCodGrade = 0, kColRefGrade = 1, kColMerGrade = 2, kColQuaGrade = 3, kColValGrade = 5,
              kColCorGrade = 8, kColTamGrade = 9, kColTamanhosGrade = 15;

const QString kNumPedCliRelPed = QStringLiteral("Ped.NumPedCli|Pedido Cliente");

const QStringList& OrdensRelPed() {
  static const QStringList ordens = {
      QStringLiteral("Cliente.Fan|Nome"),          QStringLiteral("Ped.Dat|Data"),
      QStringLiteral("Ped.CodCli|Código Cliente"), QStringLiteral("Ped.CodVen|Código Vendedor"),
      QStringLiteral("Ped.TemVen|Pendente/Efetivado"), QStringLiteral("Ped.DatPreFat|Previsão"),
      kNumPedCliRelPed};
  return ordens;
}

// The estimated stock of a product at the current stock location (0 when
// it has none there).
Decimal EstoqueEstimadoRelPed(int codMer) {
  Consulta e;
  e.SetConnection(Conexao);
  e.SQL << QStringLiteral("select EstEst from IteEst where CodEst = :est and CodMer = :mer");
  e.SetParam(QStringLiteral("est"), CodEstoqueAtual);
  e.SetParam(QStringLiteral("mer"), codMer);
  e.Open();
  return e.Eof() ? Decimal() : e.FieldByName(QStringLiteral("EstEst"))->AsCurrency();
}

QString Esquerda3RelPed(const QString& texto) { return texto.trimmed().rightJustified(3); }
}  // namespace

TRelPed::TRelPed(QWidget* dono) : TForm(dono), tEst(EstoqueEstimadoRelPed) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  qItePed = CriarConsultaRelatorio(this, QStringLiteral("qItePed"));
  Ui::TRelPed ui;
  ui.setupUi(this);
  lbOrd = ui.lbOrd, SpeedButton4 = ui.SpeedButton4, SpeedButton5 = ui.SpeedButton5, BitBtn1 = ui.BitBtn1;
  cbSitPen = ui.cbSitPen, cbApePar = ui.cbApePar, cbSitEfe = ui.cbSitEfe, cbVisNumPedCli = ui.cbVisNumPedCli;
  eCodCat = ui.eCodCat, eDatEmi = ui.eDatEmi, eCodVen = ui.eCodVen, eCodCli = ui.eCodCli, eDatPre = ui.eDatPre;
  eCodMer = ui.eCodMer, eValMinEnt = ui.eValMinEnt, rgVisIte = ui.rgVisIte;
  rgVisIte->SetItems({QStringLiteral("Não imprimir"), QStringLiteral("Estoque suficiente"), QStringLiteral("Todos")});
  rgVisIte->SetItemIndex(kNaoImprimirRelPed);

  // The customer's order number exists only where the installation's order
  // table declares it.
  temNumPedCli_ = !LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("ped.campos"),
                               QStringLiteral("NumPedCli"), QString())
                       .trimmed()
                       .isEmpty();
  QStringList ordens = OrdensRelPed();
  if (!temNumPedCli_) ordens.removeAll(kNumPedCliRelPed);
  PrepararOrdemRelatorio(lbOrd, ordens, SpeedButton4, SpeedButton5);
  cbVisNumPedCli->setVisible(temNumPedCli_);

  sqlPed = QStringLiteral(
      "select distinct Ped.cod ,Cliente.Fan ,Cliente.Raz ,Ped.Dat ,Ped.CodCli ,Ped.CodVen ,vendedor.ven ,Ped.ValBru "
      ",cidade.uf ,Ped.DatPreFat ,Ped.TemVen ,Ped.CodVen %1\n"
      "from Ped\n"
      "left join cliente on cliente.cod=Ped.codcli\n"
      "left join vendedor on vendedor.cod=Ped.codven\n"
      "left join cidade on cidade.cod = cliente.codcid\n"
      "left join iteped on iteped.codped=ped.cod\n"
      "left join mercador on mercador.cod=iteped.codmer\n"
      "/*w*/\n"
      "/*o*/")
               .arg(temNumPedCli_ ? QStringLiteral(",ped.NumPedCli") : QString());
  sqlItePed = QStringLiteral(
      "select iteped.codped ,iteped.val ,iteped.quaped ,iteped.quaent ,iteped.codmer ,mercador.mer "
      ",mercador.codtam ,mercador.codbar ,mercador.codpad ,mercador.cod codcadastro\n"
      "from iteped\n"
      "left join mercador on mercador.cod = iteped.codmer\n"
      "left join ped on ped.cod = iteped.codped\n"
      "/*w*/\n"
      "order by iteped.codped, mercador.codbar, mercador.codpad, iteped.cod");

  PrepararFormulario(*this);
  if (!temNumPedCli_) cbVisNumPedCli->setChecked(false);
  cbApePar->setVisible(cbSitPen->isChecked());
  connect(cbSitPen, &QCheckBox::toggled, cbApePar, &QWidget::setVisible);
  // A user who may not see other sellers' orders sees only his own.
  if (!VerificarPermissao(QStringLiteral("VisPedOutVen"), QStringLiteral("CadPed"))) {
    eCodVen->SetText(Pg.gCodVendedor);
    eCodVen->setEnabled(false);
  }
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TRelPed::DefinirColunas() {
  cCod = 1;
  cNumPedCli = temNumPedCli_ && cbVisNumPedCli->isChecked() ? 8 : 0;
  cCli = cNumPedCli + 11;
  cVen = (cNumPedCli + 2) / 2 + 57;
  cEmi = 90, cPre = 101, cVal = 112, cQua = 123, cUf = 131;
}

void TRelPed::MontarCondicoes(CondicoesRelatorio& c) {
  if (eDatEmi->IsValid())
    c.Periodo(QStringLiteral("Ped.Dat"), ConverterData(eDatEmi->DataInicials()), ConverterData(eDatEmi->DataFinals()));
  if (eDatPre->IsValid())
    c.Periodo(QStringLiteral("Ped.DatPreFat"), ConverterData(eDatPre->DataInicials()),
              ConverterData(eDatPre->DataFinals()));
  if (!eCodMer->Text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and mercador.codbar = ") + c.Valor(eCodMer->Text().trimmed()));
  c.Codigos(eCodVen, QStringLiteral("Ped.CodVen"));
  c.Codigos(eCodCli, QStringLiteral("Ped.CodCli"));
  c.Codigos(eCodCat, QStringLiteral("Ped.CodCat"));
  const bool pendentes = cbSitPen->isChecked(), efetivados = cbSitEfe->isChecked();
  c.Condicao(QStringLiteral("and (") + (pendentes ? QStringLiteral("Ped.ValBru<>0") : QString()) +
             (pendentes && efetivados ? QStringLiteral(" or ") : QString()) +
             (efetivados ? QStringLiteral("Ped.ValBru=0") : QString()) + u')');
}

QStringList TRelPed::LinhasFiltro() {
  QStringList f;
  const auto filtro = [&f](const char* rotulo, tEditFind* campo, bool valido) {
    if (valido) f << QString::fromUtf8(rotulo) + campo->Descricao();
  };
  filtro("Emissão...: ", eDatEmi, eDatEmi->IsValid());
  filtro("Previsão..: ", eDatPre, eDatPre->IsValid());
  filtro("Produto...: ", eCodMer, !eCodMer->Text().trimmed().isEmpty());
  filtro("Vendedor..: ", eCodVen, eCodVen->IsValid());
  filtro("Cliente...: ", eCodCli, eCodCli->IsValid());
  filtro("Categoria.: ", eCodCat, eCodCat->IsValid());
  QString situacao = QStringLiteral("Situação..:");
  if (cbSitPen->isChecked()) {
    situacao += QStringLiteral(" Pendentes");
    if (cbApePar->isChecked()) situacao += QStringLiteral("   Apenas Parciais");
  }
  if (cbSitEfe->isChecked()) situacao += QStringLiteral(" Efetivados");
  return f << situacao;
}

QString TRelPed::Ordem() const {
  QStringList linhas = ClausulaOrdemRelatorio(lbOrd);
  // The customer's name the reports use orders the customers too.
  for (QString& l : linhas) {
    const bool virgula = l.startsWith(u',');
    if (UsarRazaoSocial && l.mid(virgula ? 1 : 0).compare(QLatin1String("Cliente.Fan"), Qt::CaseInsensitive) == 0)
      l = (virgula ? QStringLiteral(",") : QString()) + QStringLiteral("Cliente.Raz");
  }
  return linhas.join(u'\n');
}

void TRelPed::BitBtn1Click() {
  DefinirColunas();
  if (!cbSitPen->isChecked() && !cbSitEfe->isChecked()) {
    cbSitPen->setChecked(true);
    cbSitEfe->setChecked(true);
  }
  CondicoesRelatorio condicoes;
  MontarCondicoes(condicoes);
  filtros_ = LinhasFiltro();
  AbrirConsultaQuadro(q, sqlPed, condicoes, Ordem());
  AbrirConsultaQuadro(qItePed, sqlItePed, condicoes);
  CarregarItens();
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

void TRelPed::CarregarItens() {
  itens_.clear();
  produtos_.clear();
  for (qItePed->First(); !qItePed->Eof(); qItePed->Next()) {
    const auto campo = [this](const char* nome) { return qItePed->FieldByName(QLatin1String(nome)); };
    ItemRelPed i;
    i.alocacao.codMer = campo("codmer")->AsInteger();
    i.alocacao.codPad = campo("codpad")->AsString();
    i.alocacao.val = campo("val")->AsCurrency();
    i.alocacao.quaPed = campo("quaped")->AsCurrency();
    i.alocacao.quaEnt = campo("quaent")->AsCurrency();
    i.codBar = campo("codbar")->AsString();
    i.mer = campo("mer")->AsString();
    i.codTam = campo("codtam")->AsString();
    i.cadastrado = !campo("codcadastro")->IsNull();
    itens_[campo("codped")->AsInteger()].push_back(i);
    produtos_.insert(i.alocacao.codMer, i);
  }
  cores_.clear();
  Consulta qPadMer;
  qPadMer.SetConnection(Conexao);
  qPadMer.SQL << QStringLiteral("select * from padmer");
  qPadMer.Open();
  for (; !qPadMer.Eof(); qPadMer.Next())
    cores_.insert(qPadMer.FieldByName(QStringLiteral("cod"))->AsString().trimmed(),
                  qPadMer.FieldByName(QStringLiteral("PadMer"))->AsString());
}

void TRelPed::Cabecalho() {
  QList<ColunaRelatorio> colunas{{cCod, QStringLiteral("Pedido")}};
  if (cNumPedCli > 0) colunas << ColunaRelatorio{cNumPedCli, QStringLiteral("PedCliente")};
  colunas << ColunaRelatorio{cCli, QStringLiteral("Cliente")} << ColunaRelatorio{cVen, QStringLiteral("Vendedor")}
          << ColunaRelatorio{cEmi, QStringLiteral("Emissão")} << ColunaRelatorio{cPre, QStringLiteral("Previsão")}
          << ColunaRelatorio{cVal, QStringLiteral(" VlrPedido")} << ColunaRelatorio{cQua, QStringLiteral("   Qtde")}
          << ColunaRelatorio{cUf, QStringLiteral("UF")};
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelPed, filtros_, colunas);
}

void TRelPed::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  Cabecalho();
  // Every run (copies, the preview's print) hands the stock out afresh.
  tEst.Limpar();
  const bool todos = rgVisIte->ItemIndex() == kTodosRelPed;
  const bool apenasParciais = cbSitPen->isChecked() && cbApePar->isChecked();
  const Decimal minimo = ConverterMoeda(eValMinEnt->text());
  Decimal totalValor, totalPendente;
  ImprimirLinhasRelatorio(
      r, *q,
      [&] {
        const std::vector<ItemRelPed> itens = itens_.value(q->FieldByName(QStringLiteral("cod"))->AsInteger());
        std::vector<ItemAlocacao> alocacao;
        for (const ItemRelPed& i : itens) alocacao.push_back(i.alocacao);
        const ResultadoAlocacao resultado = AlocarPedido(alocacao, tEst, todos);
        if (PedidoForaDaAlocacao(resultado, apenasParciais, minimo)) return;
        ImprimirPedido(resultado);
        totalValor += q->FieldByName(QStringLiteral("ValBru"))->AsCurrency();
        totalPendente += resultado.pendente;
        tEst.Retirar(resultado.entregas);
        if (rgVisIte->ItemIndex() != kNaoImprimirRelPed) ImprimirGrade(resultado.entregas);
      },
      [this] { Cabecalho(); });
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(cVal - 5, linha, FormatoNDecimal(totalValor, 14));
  r.ImprimeTexto(cQua, linha, QString::asprintf("%8.0f", totalPendente.Arredondar(0).ParaDouble()));
  r.finalizar(true);
}

void TRelPed::ImprimirPedido(const ResultadoAlocacao& resultado) {
  tRelSof1& r = *relatorio_;
  const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
  const auto data = [&campo](const char* nome) {
    return campo(nome)->IsNull() ? QString() : campo(nome)->AsDate().toString(QStringLiteral("dd/MM/yyyy"));
  };
  const int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(cCod, linha, QString::asprintf("%6d", campo("cod")->AsInteger()));
  if (cNumPedCli > 0) r.ImprimeTexto(cNumPedCli, linha, campo("NumPedCli")->AsString());
  r.ImprimeTexto(cCli, linha, QString::asprintf("%6d", campo("CodCli")->AsInteger()));
  const QString cliente = campo(UsarRazaoSocial ? "Raz" : "Fan")->AsString();
  r.ImprimeTexto(cCli + 7, linha, cliente.left(cVen - cCli - 8));
  r.ImprimeTexto(cVen, linha, QString::asprintf("%3d", campo("CodVen")->AsInteger()));
  r.ImprimeTexto(cVen + 4, linha, campo("ven")->AsString().left(cEmi - cVen - 5));
  r.ImprimeTexto(cEmi, linha, data("Dat"));
  r.ImprimeTexto(cPre, linha, data("DatPreFat"));
  r.ImprimeTexto(cVal, linha, FormatoNDecimal(campo("ValBru")->AsCurrency(), 10));
  r.ImprimeTexto(cQua, linha, QString::asprintf("%7.0f", resultado.pendente.Arredondar(0).ParaDouble()));
  r.ImprimeTexto(cUf, linha, campo("uf")->AsString());
}

void TRelPed::ImprimirGrade(const std::vector<EntregaAlocacao>& entregas) {
  tRelSof1& r = *relatorio_;
  CopiaGrade sg;
  sg.titulos = QStringList(kColTamanhosGrade);
  for (const EntregaAlocacao& e : entregas) {
    const auto p = produtos_.constFind(e.codMer);
    if (p == produtos_.cend() || !p->cadastrado) continue;
    QStringList linha(kColTamanhosGrade);
    linha[kColCodGrade] = QString::number(e.codMer);
    linha[kColRefGrade] = p->codBar;
    linha[kColMerGrade] = p->mer;
    linha[kColQuaGrade] = QString::asprintf("%.0f", e.pendente.Arredondar(0).ParaDouble());
    linha[kColCorGrade] = p->alocacao.codPad;
    linha[kColTamGrade] = p->codTam;
    sg.linhas.push_back(linha);
  }
  if (sg.linhas.empty()) return;
  CopiaGrade sgImp;
  GerarGradeTamanhos(sg, sgImp, false, kColRefGrade, kColCorGrade, kColTamanhosGrade, kColTamGrade, kColQuaGrade, -1,
                     -1, kColValGrade, -1);
  // Grid lines take their page like order lines: a full page is ejected
  // and its header printed again.
  const auto proximaLinha = [this, &r] {
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      Cabecalho();
    }
    return r.texto.LinhaAtualTexto + 1;
  };
  int linha = proximaLinha();
  for (int c = kColTamanhosGrade; c < sgImp.titulos.size(); ++c)
    r.ImprimeTexto(5 * c - 1, linha, Esquerda3RelPed(sgImp.titulos[c]));
  for (const QStringList& l : sgImp.linhas) {
    linha = proximaLinha();
    r.ImprimeTexto(1, linha, l.value(kColRefGrade));
    r.ImprimeTexto(15, linha, l.value(kColMerGrade).left(34));
    r.ImprimeTexto(50, linha, l.value(kColCorGrade));
    const auto cor = cores_.constFind(l.value(kColCorGrade).trimmed());
    if (cor != cores_.cend()) r.ImprimeTexto(55, linha, cor->left(14));
    for (int c = kColTamanhosGrade; c < l.size(); ++c)
      if (!l[c].trimmed().isEmpty()) r.ImprimeTexto(5 * c - 3, linha, Esquerda3RelPed(l[c]));
    r.ImprimeTexto(r.texto.ColunaSeguinteTexto, linha,
                   QStringLiteral(" = ") + QString::asprintf("%.0f", ConverterReal(l.value(kColQuaGrade))));
  }
  r.texto.LinhaAtualTexto += 2;
}
