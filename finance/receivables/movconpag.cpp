#include "finance/receivables/movconpag.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/geral/banco.h"
#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "business/tec.h"
#include "finance/receivables/celulas_recebimento.h"
#include "finance/receivables/movconpag_colunas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/mascara.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/teclas_formulario.h"

namespace {

QLineEdit* EditConPag(QWidget* pai, const char* nome, bool somenteLeitura = false) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QLatin1String(nome));
  e->setReadOnly(somenteLeitura);
  return e;
}

QPushButton* BotaoConPag(QWidget* pai, const char* nome, const QString& legenda) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(QLatin1String(nome));
  return b;
}

QTableWidget* GradeConPag(QWidget* pai, const char* nome, const QStringList& titulos) {
  auto* g = new QTableWidget(0, static_cast<int>(titulos.size()), pai);
  g->setObjectName(QLatin1String(nome));
  g->setHorizontalHeaderLabels(titulos);
  g->verticalHeader()->hide();
  return g;
}

QString DataSemanaConPag(const QDate& d) {
  return d.toString(QStringLiteral("dd/MM/yyyy ")) + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(d, QStringLiteral("ddd"));
}

bool SomenteLeituraConPag(QTableWidgetItem* item) {
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return true;
}

}  // namespace

TmovConPag::TmovConPag(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movConPag"));
  SetCaption(QStringLiteral("Condições de Pagamento"));
  KeyPreview = true;
  MontarJanela();
  // The discount panel: hidden for real-estate companies, otherwise shown
  // to the users who may not discount freely.
  const bool imobiliaria = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  pDes->setVisible(!imobiliaria && !VerificarPermissao(QStringLiteral("CadPedSai.DesForFai")));
  gPar->setColumnHidden(ColParCat, !CodCatParPed);
  vCodCliDiv = LerTabelaConfig(QStringLiteral("CodCliDiv"), QStringLiteral("0")).toInt();
}

TmovConPag::~TmovConPag() { RegistrarCondicoesPagamentoTEC(nullptr); }

void TmovConPag::MontarJanela() {
  auto* raiz = new QVBoxLayout(this);
  gConPag = GradeConPag(this, "gConPag", {QStringLiteral("Condição de Pgto"), QStringLiteral("%"),
                                          QStringLiteral("Vlr Total"), QStringLiteral("Vlr Imposto")});
  gConPag->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gConPag->setSelectionBehavior(QAbstractItemView::SelectRows);
  raiz->addWidget(gConPag, 1);
  auto* nova = new QFormLayout;
  eNovCon = EditConPag(this, "eNovCon");
  eNovCon->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")), eNovCon));
  nova->addRow(QStringLiteral("Nova condição:"), eNovCon);
  raiz->addLayout(nova);

  pDes = new QWidget(this);
  pDes->setObjectName(QStringLiteral("pDes"));
  auto* des = new QFormLayout(pDes);
  ePorDes = EditConPag(pDes, "ePorDes");
  eValPorDes = EditConPag(pDes, "eValPorDes", true);
  eValDes = EditConPag(pDes, "eValDes");
  des->addRow(QStringLiteral("Desc. %:"), ePorDes);
  des->addRow(QString(), eValPorDes);
  des->addRow(QStringLiteral("Desc. R$:"), eValDes);
  raiz->addWidget(pDes);

  gPar = GradeConPag(this, "gPar", TitulosPlanoConPag());
  gPar->setColumnHidden(ColParPor, true);
  // The due date ("dd/mm/yyyy" and the weekday) is typed over a mask from
  // its first character.
  MascararColunasRec(gPar, {{ColParDatVen, ConverterMascara(QStringLiteral("!99/99/9999;1;_")).qt}}, true);
  raiz->addWidget(gPar, 2);
  auto* troco = new QHBoxLayout;
  lTro = new QLabel(QStringLiteral("Troco:"), this);
  lTro->setObjectName(QStringLiteral("lTro"));
  eTro = EditConPag(this, "eTro");
  troco->addWidget(lTro);
  troco->addWidget(eTro);
  raiz->addLayout(troco);

  bAgrVen = BotaoConPag(this, "bAgrVen", QStringLiteral("Agrupar Venda"));
  raiz->addWidget(bAgrVen);
  pAgr = new QWidget(this);
  pAgr->setObjectName(QStringLiteral("pAgr"));
  auto* agr = new QVBoxLayout(pAgr);
  auto* linhaVen = new QHBoxLayout;
  eVen = EditConPag(pAgr, "eVen");
  bIns = BotaoConPag(pAgr, "bIns", QStringLiteral("Inserir"));
  linhaVen->addWidget(new QLabel(QStringLiteral("Venda:"), pAgr));
  linhaVen->addWidget(eVen);
  linhaVen->addWidget(bIns);
  agr->addLayout(linhaVen);
  gPedSai = GradeConPag(pAgr, "gPedSai", {QString(), QStringLiteral("Venda"), QStringLiteral("Cli"),
                                          QStringLiteral("Vlr Líquido"), QStringLiteral("Valor de crédito")});
  gPedSai->setEditTriggers(QAbstractItemView::NoEditTriggers);
  agr->addWidget(gPedSai);
  lQuaSel = new QLabel(pAgr);
  lQuaSel->setObjectName(QStringLiteral("lQuaSel"));
  agr->addWidget(lQuaSel);
  pAgr->hide();
  raiz->addWidget(pAgr);

  auto* botoes = new QHBoxLayout;
  bRec = BotaoConPag(this, "bRec", QStringLiteral("&Receber"));
  bExcPar = BotaoConPag(this, "bExcPar", QStringLiteral("Excluir Parcela"));
  bImpChe = BotaoConPag(this, "bImpChe", QStringLiteral("Imprime Cheque"));
  bConfirma = BotaoConPag(this, "bConfirma", QStringLiteral("Confirma"));
  bCancela = BotaoConPag(this, "bCancela", QStringLiteral("Cancelar"));
  for (QPushButton* b : {bRec, bExcPar, bImpChe, bConfirma, bCancela}) botoes->addWidget(b);
  bExcPar->hide();
  raiz->addLayout(botoes);
  rgApl = new QComboBox(this);
  rgApl->setObjectName(QStringLiteral("rgApl"));
  rgApl->addItems({QStringLiteral("Juro (pgto em cheque)"), QStringLiteral("Juro e Parcelas")});
  rgApl->hide();

  pGerCreCli = new QWidget(this);
  pGerCreCli->setObjectName(QStringLiteral("pGerCreCli"));
  auto* cre = new QFormLayout(pGerCreCli);
  eSalAtuCreCli = EditConPag(pGerCreCli, "eSalAtuCreCli", true);
  eCodCli_n11 = EditConPag(pGerCreCli, "eCodCli_n11", true);
  eValCreCli = EditConPag(pGerCreCli, "eValCreCli");
  cre->addRow(QStringLiteral("Saldo Atual:"), eSalAtuCreCli);
  cre->addRow(QStringLiteral("Cliente:"), eCodCli_n11);
  cre->addRow(QStringLiteral("Valor do crédito:"), eValCreCli);
  auto* creBotoes = new QHBoxLayout;
  auto* bConCre = BotaoConPag(pGerCreCli, "bConCreCli", QStringLiteral("&Confirmar"));
  auto* bCanCre = BotaoConPag(pGerCreCli, "bCanCreCli", QStringLiteral("Cancelar"));
  creBotoes->addWidget(bConCre);
  creBotoes->addWidget(bCanCre);
  cre->addRow(creBotoes);
  pGerCreCli->hide();
  connect(bConCre, &QPushButton::clicked, this, [this] {
    if (auto* f = qobject_cast<TForm*>(pGerCreCli->window())) f->SetModalResult(mrOk);
  });
  connect(bCanCre, &QPushButton::clicked, this, [this] {
    if (auto* f = qobject_cast<TForm*>(pGerCreCli->window())) f->SetModalResult(mrCancel);
  });

  connect(gConPag, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (!preenchendo_ && linha != anterior) SelecionarCondicao(linha);
  });
  connect(gPar, &QTableWidget::cellChanged, this, [this](int l, int c) { LinhaEditada(l, c); });
  connect(bConfirma, &QPushButton::clicked, this, [this] {
    if (Confirmar()) SetModalResult(mrOk);
  });
  connect(bCancela, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(bRec, &QPushButton::clicked, this, [this] { bRecClick(); });
  connect(bExcPar, &QPushButton::clicked, this, [this] { ExcluirParcela(); });
  connect(bImpChe, &QPushButton::clicked, this, [this] { ImprimirCheques(); });
  connect(bAgrVen, &QPushButton::clicked, this, [this] { AgruparVenda(); });
  connect(bIns, &QPushButton::clicked, this, [this] { InserirVendas(eVen->text()); });
  for (QLineEdit* e : {ePorDes, eValDes})
    connect(e, &QLineEdit::editingFinished, this, [this] {
      if (atual_ < 0) return;
      condicoes_[atual_].PorDes = ConverterMoeda(ePorDes->text());
      condicoes_[atual_].ValDes = ConverterMoeda(eValDes->text());
      CalcularValores(condicoes_[atual_]);
      MostrarCondicoes();
      MontarPlano();
    });
  connect(eTro, &QLineEdit::textEdited, this, [this](const QString& t) { vValTro = ConverterMoeda(t); });

  OnShow = [this](TForm&) { FormShow(); };
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (TratarTecla(tecla, estado)) {
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [](TForm& f, QChar& c) { AnularEnter(f, c); };
  OnClose = [this](TForm&, TCloseAction&) { RegistrarCondicoesPagamentoTEC(nullptr); };
}

QString TmovConPag::TabelaDocumentos() const {
  return TipMov == u'O' ? QStringLiteral("ped") : QStringLiteral("pedsai");
}

void TmovConPag::FormShow() {
  vCalCreCli = false;
  temCreCli_ = false;
  vEstAlt = false;
  listaPronta_ = false;
  ValBru = ArredondarValor(ValBru);
  const bool imobiliaria = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  const bool troco = !imobiliaria && VerificarPermissao(QStringLiteral("CadPedSai.VisTro"));
  lTro->setVisible(troco);
  eTro->setVisible(troco);
  bAgrVen->setVisible(TipMov == u'V');
  rgApl->setCurrentIndex(1);
  plano_.clear();
  gPar->setColumnHidden(ColParNumBlo, true);
  for (int c : ColunasRecebimentoConPag()) gPar->setColumnHidden(c, true);
  bRec->setVisible(VerificarAcesso(QStringLiteral("cadrec"), false));
  vendas_.clear();
  if (codPed_.contains(u',')) pAgr->show();
  if (!codPed_.isEmpty() && (TipMov == u'V' || TipMov == u'O')) InserirVendas(codPed_);
  PreencherCondicoes();
  if (TipMov == u'R') {
    gPar->setColumnHidden(ColParNumBlo, false);
    bRec->hide();
    bImpChe->hide();
  }
  vCalCreCli = true;
  if (vAtiRec) bRecClick();
  RegistrarCondicoesPagamentoTEC(this);
  const bool autoRec = (TipMov == u'V' && VerificarPermissao(QStringLiteral("CadPedSai.ConPagRec"))) ||
                       (TipMov == u'O' && VerificarPermissao(QStringLiteral("CadPed.ConPagRec")));
  if (autoRec && isVisible())
    QTimer::singleShot(10, this, [this] {
      if (!ModoRecebimento()) bRecClick();
      gConPag->setFocus();
    });
}

void TmovConPag::PreencherCondicoes() {
  condicoes_.clear();
  const QString tipo = TipMov == u'F' ? QStringLiteral("V") : QString(TipMov);
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, conpag, coalesce(por, 0), tip, coalesce(ord, 0) "
                                                   "from conpag where tip = $1 or tip = 'A' order by ord, cod"),
                                    {tipo});
  for (int i = 0; i < r.Linhas(); ++i) {
    CondicaoLista c;
    c.cod = InteiroEm(r, i, 0);
    c.ConPag = TextoEm(r, i, 1);
    c.Por = DecimalEm(r, i, 2);
    c.Tip = TextoEm(r, i, 3);
    c.Ord = InteiroEm(r, i, 4);
    CalcularValores(c);
    condicoes_.push_back(c);
  }
  if (condicoes_.empty() && ConPad.isEmpty()) ExibirMensagemCatalogo(QStringLiteral("ConPag_NaoCad"));
  codaux = 5000;
  listaPronta_ = true;
  atual_ = condicoes_.empty() ? -1 : 0;
  MostrarCondicoes();
  if (!ConPad.isEmpty())
    NovaCondicao(ConPad);
  else if (atual_ >= 0)
    MontarPlano();
}

void TmovConPag::CalcularValores(CondicaoLista& c) const {
  c.valores = CalcularValoresCondicao(ValBru, c.Por, ValImp, c.PorDes, c.ValDes, c.ValCreCli);
}

void TmovConPag::MostrarCondicoes() {
  preenchendo_ = true;
  gConPag->setRowCount(static_cast<int>(condicoes_.size()));
  for (int i = 0; i < static_cast<int>(condicoes_.size()); ++i) {
    const CondicaoLista& c = condicoes_[i];
    DefinirCelula(gConPag, i, 0, c.ConPag);
    DefinirCelula(gConPag, i, 1, c.Por.Formatar(2));
    DefinirCelula(gConPag, i, 2, c.valores.ValTot.Formatar(2));
    DefinirCelula(gConPag, i, 3, c.valores.ValImp.Formatar(2));
  }
  if (atual_ >= 0) gConPag->setCurrentCell(atual_, 0);
  if (atual_ >= 0) {
    ePorDes->setText(condicoes_[atual_].PorDes.Formatar(2));
    eValPorDes->setText(condicoes_[atual_].valores.ValPorDes.Formatar(2));
    eValDes->setText(condicoes_[atual_].ValDes.Formatar(2));
  }
  preenchendo_ = false;
}

void TmovConPag::NovaCondicao(const QString& texto) {
  if (texto.trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Digite os prazos das parcelas separados por barra"), 1, 1);
    return;
  }
  CondicaoLista c;
  c.cod = codaux++;
  c.digitada = true;
  c.ConPag = texto.trimmed();
  CalcularValores(c);
  condicoes_.push_back(c);
  atual_ = static_cast<int>(condicoes_.size()) - 1;
  MostrarCondicoes();
  MontarPlano();
}

void TmovConPag::SelecionarCondicao(int linha) {
  if (linha < 0 || linha >= static_cast<int>(condicoes_.size())) return;
  atual_ = linha;
  MostrarCondicoes();
  MontarPlano();
}

Decimal TmovConPag::ValLiqAtual() const { return atual_ >= 0 ? condicoes_[atual_].valores.ValLiq : Decimal(); }

void TmovConPag::MontarPlano() {
  vCalCreCli = false;
  plano_.clear();
  if (atual_ >= 0) {
    const CondicaoLista& c = condicoes_[atual_];
    EntradaPlano e;
    e.CodConPag = c.cod;
    e.texto = c.ConPag;
    if (!c.digitada) {
      const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(dia, 0), coalesce(por, 0), coalesce(porimp, 0) "
                                                       "from conpagde where codconpag = $1 order by cod"),
                                        {c.cod});
      for (int i = 0; i < r.Linhas(); ++i) e.linhas.push_back({InteiroEm(r, i, 0), DecimalEm(r, i, 1), DecimalEm(r, i, 2)});
    }
    e.ValLiq = c.valores.ValLiq;
    e.ValImp = c.valores.ValImp;
    e.base = DatVen;
    e.ConPagArr = ConPagArr;
    e.ConPagArrIni = ConPagArrIni;
    e.NaoMesCom = NaoMesCom == 1;
    e.Emi = vCli;
    e.CodCatPad = LerTabelaConfig(QStringLiteral("CodCatPad"), QStringLiteral("0")).toInt();
    plano_ = MontarPlanoCondicao(e);
  }
  MostrarPlano();
  if (!plano_.empty()) gPar->setCurrentCell(0, gPar->currentColumn() < 0 ? 0 : gPar->currentColumn());
  vCalCreCli = true;
}

void TmovConPag::MostrarPlano() {
  std::stable_sort(plano_.begin(), plano_.end(), [](const LinhaPlano& a, const LinhaPlano& b) {
    return a.CodConPag != b.CodConPag ? a.CodConPag < b.CodConPag : a.DatVen < b.DatVen;
  });
  mostrandoPlano_ = true;
  gPar->setRowCount(static_cast<int>(plano_.size()));
  for (int i = 0; i < static_cast<int>(plano_.size()); ++i) {
    const LinhaPlano& l = plano_[i];
    DefinirCelula(gPar, i, ColParDia, l.Dia ? QString::number(*l.Dia) : QString());
    DefinirCelula(gPar, i, ColParPor, l.Por.TextoSimples());
    DefinirCelula(gPar, i, ColParBan, l.CodBan ? QString::number(l.CodBan) : QString());
    DefinirCelula(gPar, i, ColParAge, l.Age);
    DefinirCelula(gPar, i, ColParCon, l.Con);
    DefinirCelula(gPar, i, ColParChe, l.Che);
    DefinirCelula(gPar, i, ColParDatVen, DataSemanaConPag(l.DatVen));
    DefinirCelula(gPar, i, ColParValPar, l.ValPar.Formatar(2));
    DefinirCelula(gPar, i, ColParValImp, l.ValImp.Formatar(2));
    DefinirCelula(gPar, i, ColParValTot, (l.ValPar + l.ValImp).Formatar(2));
    DefinirCelula(gPar, i, ColParEmi, l.Emi);
    DefinirCelula(gPar, i, ColParCat, l.codCat ? QString::number(l.codCat) : QString());
    DefinirCelula(gPar, i, ColParNumBlo, l.NumBlo);
    if (auto* it = gPar->item(i, ColParValTot)) SomenteLeituraConPag(it);
  }
  mostrandoPlano_ = false;
}

// A typed cell goes back into the plan row; the day rule ties days and due
// date together.
void TmovConPag::LinhaEditada(int linha, int coluna) {
  if (mostrandoPlano_ || linha < 0 || linha >= static_cast<int>(plano_.size())) return;
  LinhaPlano& l = plano_[linha];
  const QString t = Celula(gPar, linha, coluna).trimmed();
  switch (coluna) {
    case ColParDia:
      l.Dia = t.toInt();
      l.DatVen = VencimentoPorDias(DatVen, *l.Dia, false);
      break;
    case ColParDatVen: {
      const QDate d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
      if (d.isValid()) {
        l.DatVen = d;
        l.Dia = static_cast<int>(DatVen.daysTo(d));
      }
      break;
    }
    case ColParBan: l.CodBan = t.toInt(); break;
    case ColParAge: l.Age = t; break;
    case ColParCon: l.Con = t.left(15); break;
    case ColParChe: l.Che = t; break;
    case ColParEmi: l.Emi = t.left(30); break;
    case ColParCat: l.codCat = t.toInt(); break;
    case ColParNumBlo: l.NumBlo = t.left(23); break;
    case ColParValPar: l.ValPar = ConverterMoeda(t); break;
    case ColParValImp: l.ValImp = ConverterMoeda(t); break;
    default: return;
  }
  QTimer::singleShot(0, this, [this, coluna] {
    const int c = gPar->currentColumn();
    const int r = gPar->currentRow();
    MostrarPlano();
    if (r >= 0) gPar->setCurrentCell(r, c);
    if (coluna == ColParValPar) {
      RecalcularCreditoCliente();
      AtualizarTroco();
    }
  });
}

// With customer credit in use, a plan above the listed sales leaves the
// excess as credit of the last listed sale.
void TmovConPag::RecalcularCreditoCliente() {
  if (!UsaCreditoCliente || !vCalCreCli || vEstAlt) return;
  vEstAlt = true;
  Decimal plano, vendas;
  for (const LinhaPlano& l : plano_) plano += l.ValPar;
  if (TipMov == u'V')
    for (const VendaAgrupada& v : vendas_) vendas += v.ValLiq;
  if (plano > vendas && !vendas_.empty()) {
    vendas_.back().ValCreCli = plano - vendas;
    MostrarVendas();
  }
  vEstAlt = false;
}

void TmovConPag::AtualizarTroco() {
  const int linha = gPar->currentRow();
  if (linha < 0 || linha >= static_cast<int>(plano_.size()) || !plano_[linha].Dinheiro()) return;
  const Decimal valor = plano_[linha].ValPar;
  eTro->setText(valor > ValBru ? FormatarNumeroN((valor - ValBru).ParaDouble()) : QString());
  vValTro = valor > ValBru ? valor - ValBru : Decimal();
}

bool TmovConPag::TratarTecla(int tecla, Qt::KeyboardModifiers estado) {
  QWidget* foco = QApplication::focusWidget();
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  if ((estado & Qt::ControlModifier) && tecla == Qt::Key_R) {
    if (bRec->isVisible()) bRecClick();
    return true;
  }
  if (foco == eNovCon && enter) {
    NovaCondicao(eNovCon->text());
    eNovCon->clear();
    gPar->setFocus();
    return true;
  }
  if (foco == eVen && enter) {
    InserirVendas(eVen->text());
    eVen->clear();
    return true;
  }
  if (foco == gConPag && tecla >= Qt::Key_0 && tecla <= Qt::Key_9) {
    vCalCreCli = false;
    eNovCon->setText(QString(QChar(u'0' + (tecla - Qt::Key_0))));
    eNovCon->setFocus();
    return true;
  }
  if ((foco == gPar || (foco && gPar->isAncestorOf(foco))) && enter && ModoRecebimento()) {
    EnterNaUltimaColuna();
    return true;
  }
  return false;
}

bool TmovConPag::MostrarModal() { return ShowModal() == mrOk; }

void TmovConPag::Preparar(const EntradaCondicoesPagamento& e) {
  ValBru = e.ValBru;
  ValImp = e.ValImp;
  codPed_ = e.vCodPed;
  vCli = e.vCli;
  vCodCli = e.vCodCli;
  vDatEmi = e.vDatEmi;
  vCodForPag = e.vCodForPag;
  vCodPlaCon = e.vCodPlaCon;
  ConPad = e.ConPad;
  DatVen = e.DatVen;
  TipMov = e.TipMov;
  vAtiRec = e.vAtiRec;
  vPed = e.vPed;
}

void TmovConPag::PrepararCondicaoPadrao() { FormShow(); }

CondicaoEscolhida TmovConPag::cdsConPag() const {
  CondicaoEscolhida c;
  if (atual_ < 0) return c;
  const CondicaoLista& a = condicoes_[atual_];
  c.Por = a.Por;
  c.PorDes = a.PorDes;
  c.ValDes = a.ValDes;
  c.ValPorDes = a.valores.ValPorDes;
  c.ValTot = a.valores.ValTot;
  c.ValLiq = a.valores.ValLiq;
  return c;
}

std::vector<ParcelaCondicao> TmovConPag::Parcelas() const {
  std::vector<ParcelaCondicao> v;
  for (const LinhaPlano& l : plano_) v.push_back({l.DatVen, l.ValPar, l.ValImp, l.codCat, l.PorImp});
  return v;
}

std::vector<VendaCondicao> TmovConPag::cdsPedSai() const {
  std::vector<VendaCondicao> v;
  for (const VendaAgrupada& a : vendas_) v.push_back({a.Sel, a.CodPed, a.ValLiq});
  return v;
}

std::vector<ParcelaTEC> TmovConPag::cdsPar() const {
  std::vector<ParcelaTEC> v;
  for (const LinhaPlano& l : plano_) v.push_back({l.CodBan, l.Che, l.DatVen, l.ValPar});
  return v;
}

Decimal TmovConPag::eValTotVenSel() const {
  Decimal s;
  for (const VendaAgrupada& v : vendas_)
    if (v.Sel) s += v.ValLiq;
  return s;
}

bool TmovConPag::pDesVisivel() const { return pDes->isVisibleTo(this); }

bool TmovConPag::AplicarJuroEParcelas() const { return rgApl->currentIndex() == 1; }

bool TmovConPag::PainelGerarCredito(const QString& saldoAtual, int codCli, const QString& sugestao,
                                    std::optional<Decimal>& valor) {
  eSalAtuCreCli->setText(saldoAtual);
  eCodCli_n11->setText(QString::number(codCli));
  eValCreCli->setText(sugestao);
  valor.reset();
  if (ExibirPainelModal(pGerCreCli, QStringLiteral("Gerar crédito para o cliente"), QStringLiteral("fGerCreCli")) != mrOk)
    return false;
  const QString t = eValCreCli->text().trimmed();
  if (VerificarNumero(t)) valor = ConverterMoeda(t);
  return true;
}
