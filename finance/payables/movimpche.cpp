#include "finance/payables/movimpche.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "business/filtro_faixa.h"
#include "foundation/datas/calendario.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/extenso/extenso.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/quebrar.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_movimpche.h"

namespace {
const QString JuncoesImpChe =
    QStringLiteral(" left join ChxPag on (ChxPag.codCc = chEmi.codCc)and(ChxPag.Ch = chEmi.Ch)"
                   " left join ParPag on ParPag.cod = chxPag.codparPag"
                   " left join Pagar on Pagar.cod = ParPag.codPag");
const QString ContratoImpChe = QStringLiteral(" left join contrato on contrato.cod=Pagar.codmov");
const QString FornecedorImpChe = QStringLiteral(" left join Forneced on Forneced.cod = Pagar.codFor");
const QString MarcadorImpChe = QStringLiteral("where1");
const QString MarcaImpChe = QStringLiteral(">");

const QStringList NomesImpChe = {
    QStringLiteral("Valor"), QStringLiteral("ValorExtenso1"), QStringLiteral("ValorExtenso2"),
    QStringLiteral("Nominal"), QStringLiteral("Cidade"), QStringLiteral("Dia"), QStringLiteral("Mes"),
    QStringLiteral("Ano"), QStringLiteral("NumChe"), QStringLiteral("ObsPag")};
}  // namespace

TMovImpChe::TMovImpChe(QWidget* dono) : TForm(dono) {
  sql = {QStringLiteral("select distinct chEmi.Codcc,chEmi.ch,chEmi.nom,chEmi.vlr,chEmi.DatEmi from chEmi"),
         QStringLiteral("left join ChxPag on (ChxPag.codCc = chEmi.codCc)and(ChxPag.Ch = chEmi.Ch)"),
         QStringLiteral("left join ParPag on ParPag.cod = chxPag.codparPag"),
         QStringLiteral("left join Pagar on Pagar.cod = ParPag.codPag"),
         QStringLiteral("left join Forneced on Forneced.cod = Pagar.codFor"), MarcadorImpChe};
  q = CriarConsultaRelatorio(this);
  qChEmi = CriarConsultaRelatorio(this, QStringLiteral("qChEmi"),
                                  {QStringLiteral("select his from ChEmi where CodCc = :CodCc and Ch = :Ch")});
  Ui::TMovImpChe ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni; eDatFin = ui.eDatFin; eChe = ui.eChe;
  eChe->setToolTip(DicaFiltroFaixa());
  eCodCc = ui.eCodCc; eCodBan = ui.eCodBan; eCc = ui.eCc;
  cbVen = ui.cbVen; cbFav = ui.cbFav; cbDatPre = ui.cbDatPre;
  BitBtn1 = ui.BitBtn1; BitBtn2 = ui.BitBtn2; sgDes = ui.sgDes;
  imobiliaria_ = RegCli.Cadastro[EmpresaAtual].Imobiliaria;
  sgDes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgDes->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgDes->installEventFilter(this);
  connect(sgDes, &QTableWidget::cellClicked, this, [this](int linha, int) {
    if (QApplication::keyboardModifiers() & Qt::ControlModifier) InverterMarca(linha);
  });
  connect(eCodCc, &QLineEdit::textChanged, this, [this] { ContaMudou(); });
  connect(cbVen, &QCheckBox::toggled, this, [this] { ExcluirDatas(cbVen, cbDatPre); });
  connect(cbDatPre, &QCheckBox::toggled, this, [this] { ExcluirDatas(cbDatPre, cbVen); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { PesquisarClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { ImprimeClick(); });
  PrepararFormulario(*this);
}

TMovImpChe::~TMovImpChe() = default;

void TMovImpChe::ContaMudou() {
  const QString conta = eCodCc->text().trimmed();
  if (conta.isEmpty()) {
    eCodBan->clear();
    eCc->clear();
    BitBtn2->setEnabled(false);
    return;
  }
  QStringList achado;
  if (BuscarRegistroPorChave(QStringLiteral("CC"), {QStringLiteral("cod")}, achado,
                             {QStringLiteral("CodBan"), QStringLiteral("CC")}, {conta}) != 1) {
    eCodBan->clear();
    eCc->clear();
    return;
  }
  auto valor = [&achado](const QString& campo) {
    for (const QString& l : achado)
      if (l.section(u'=', 0, 0).compare(campo, Qt::CaseInsensitive) == 0) return l.section(u'=', 1);
    return QString();
  };
  eCodBan->setText(QString::number(valor(QStringLiteral("CodBan")).toInt()).rightJustified(3, u'0'));
  eCc->setText(valor(QStringLiteral("CC")));
}

void TMovImpChe::ExcluirDatas(QCheckBox* marcada, QCheckBox* outra) {
  if (marcada->isChecked()) outra->setChecked(false);
  outra->setEnabled(!marcada->isChecked());
}

// The designed text with no box checked; otherwise one text per combination,
// without "distinct": a cheque that paid several instalments gives one row
// per instalment.
QStringList TMovImpChe::TextoConsulta() const {
  const bool favorecido = cbFav->isChecked(), vencimento = cbVen->isChecked(), preDatado = cbDatPre->isChecked();
  if (!favorecido && !vencimento && !preDatado) {
    if (!imobiliaria_) return sql;
    QStringList texto = sql;
    texto[0] = QStringLiteral("select distinct chEmi.Codcc,chEmi.ch,chEmi.nom,chEmi.vlr,chEmi.DatEmi,codImo from chEmi");
    texto.insert(4, ContratoImpChe.trimmed());
    return texto;
  }
  const QString pagador = favorecido ? QStringLiteral("RepPag nom") : QStringLiteral("chEmi.nom");
  const QString data = vencimento ? QStringLiteral("DatVen") : preDatado ? QStringLiteral("chEmi.DatPre") : QStringLiteral("chEmi.DatEmi");
  QString texto = QStringLiteral("select chEmi.Codcc,chEmi.ch,") + pagador + u',' + QStringLiteral("chEmi.vlr,") + data;
  if (imobiliaria_) texto += QStringLiteral(",codImo");
  texto += QStringLiteral(" from chEmi ") + JuncoesImpChe;
  if (imobiliaria_) texto += ContratoImpChe;
  texto += FornecedorImpChe + u' ' + MarcadorImpChe;
  return {texto};
}

void TMovImpChe::MontarConsulta() {
  q->Close();
  QStringList condicoes;
  int n = 0;
  auto valor = [this, &n](const QVariant& v) {
    const QString nome = QStringLiteral("p%1").arg(++n);
    q->SetParam(nome, v);
    return u':' + nome;
  };
  QStringList texto = TextoConsulta();
  q->SQL = texto;   // parameters are set on the text they belong to
  condicoes << QStringLiteral("and chEmi.codcc=") + valor(eCodCc->text().trimmed()) + QStringLiteral("::int");
  if (ValidarData(eDatIni->text()))
    condicoes << QStringLiteral("and chEmi.DatEmi>=") + valor(ConverterData(eDatIni->text())) +
                     QStringLiteral(" and chEmi.DatEmi<=") + valor(ConverterData(eDatFin->text()));
  const QString faixa = MontarFiltroFaixa(QStringLiteral("chEmi.ch"), eChe->text().toUpper());
  if (!faixa.isEmpty()) condicoes << QStringLiteral("and ") + faixa;
  condicoes[0].remove(0, 3);
  const QString clausula = QStringLiteral("where") + condicoes.join(u' ');
  for (QString& linha : texto) linha.replace(MarcadorImpChe, clausula);
  q->SQL = texto;
}

void TMovImpChe::PesquisarClick() {
  if (eCodCc->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode Emitir"), QStringLiteral("Favor informar uma Conta Corrente."), 1, 1);
    eCodCc->setFocus();
    return;
  }
  MontarConsulta();
  q->Open();
  PreencherGrade();
  BitBtn2->setEnabled(true);
}

QString TMovImpChe::Favorecido(const QString& pagador, const QString& codImo) const {
  if (!imobiliaria_ || codImo.isEmpty() ||
      !(cbFav->isChecked() || cbVen->isChecked() || cbDatPre->isChecked()))
    return pagador;
  QStringList achado;
  if (BuscarRegistroPorChave(QStringLiteral("Imovel"), {QStringLiteral("Cod")}, achado, {QStringLiteral("Fav")},
                             {codImo}) != 1)
    return pagador;
  for (const QString& l : achado)
    if (l.section(u'=', 0, 0).compare(QLatin1String("Fav"), Qt::CaseInsensitive) == 0 &&
        !l.section(u'=', 1).trimmed().isEmpty())
      return l.section(u'=', 1).trimmed();
  return pagador;
}

void TMovImpChe::PreencherGrade() {
  const QFontMetrics medida(sgDes->font());
  const int m = medida.horizontalAdvance(u'M');
  const int campos = q->FieldCount();
  sgDes->clear();
  sgDes->setColumnCount(campos + 1);
  QStringList titulos{QString()};
  sgDes->setColumnWidth(0, m + 2);
  // The query's first five fields: account, cheque, payee, value and date;
  // a field without a title of its own gets the one its column stands for.
  static const char* const kTitulos[] = {"Conta", "Cheque", "Nominal", "Valor", "Data"};
  static const int kLarguras[] = {6, 8, 30, 12, 10};
  for (int c = 0; c < campos; ++c) {
    TField* f = q->Fields()[c].get();
    if (c < 5 && (f->DisplayLabel.isEmpty() || f->DisplayLabel.compare(f->FieldName(), Qt::CaseInsensitive) == 0))
      f->DisplayLabel = QString::fromUtf8(kTitulos[c]);
    if (c < 5 && f->DisplayWidth <= 0) f->DisplayWidth = kLarguras[c];
    titulos << f->DisplayLabel;
    sgDes->setColumnWidth(c + 1, f->DisplayWidth * m + 2);
  }
  sgDes->setHorizontalHeaderLabels(titulos);
  sgDes->setRowCount(0);
  for (q->First(); !q->Eof(); q->Next()) {
    const int linha = sgDes->rowCount();
    sgDes->insertRow(linha);
    const QString codImo = imobiliaria_ ? q->FieldByName(QStringLiteral("codImo"))->AsString().trimmed() : QString();
    const QStringList textos = {
        MarcaImpChe,
        q->Fields()[0]->AsString(),
        q->Fields()[1]->AsString().trimmed(),
        Favorecido(q->Fields()[2]->AsString().trimmed(), codImo),
        q->Fields()[3]->AsCurrency().Formatar(2, true).rightJustified(10),
        q->Fields()[4]->IsNull() ? QString() : q->Fields()[4]->AsDate().toString(QStringLiteral("dd/MM/yyyy")),
    };
    for (int c = 0; c < textos.size(); ++c) sgDes->setItem(linha, c, new QTableWidgetItem(textos[c]));
    if (imobiliaria_) sgDes->setItem(linha, textos.size(), new QTableWidgetItem(QString()));
  }
}

void TMovImpChe::InverterMarca(int linha) {
  QTableWidgetItem* item = sgDes->item(linha, 0);
  if (!item) return;
  item->setText(item->text() == MarcaImpChe ? QString() : MarcaImpChe);
}

bool TMovImpChe::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == sgDes && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space && sgDes->currentRow() >= 0) {
    InverterMarca(sgDes->currentRow());
    return true;
  }
  return TForm::eventFilter(objeto, evento);
}

// Today without either date box; with one, the row's date, or today when the
// row has none (a cheque typed by hand paid no instalment).
QDate TMovImpChe::DataCheque(int linha) const {
  if (!cbVen->isChecked() && !cbDatPre->isChecked()) return Relogio::Hoje();
  const QTableWidgetItem* item = sgDes->item(linha, 5);
  QDate data;
  return item && LerData(item->text(), data) ? data : Relogio::Hoje();
}

QStringList TMovImpChe::ValoresCheque(int linha) {
  const QString valorTexto = sgDes->item(linha, 4)->text().trimmed();
  const Decimal valor = Decimal::Ler(valorTexto).value_or(Decimal());
  QString extenso1, extenso2;
  QString* const linhas[] = {&extenso1, &extenso2};
  const int larguras[] = {57, 67};
  QuebrarTexto(ValorPorExtenso(valor), linhas, 2, QStringLiteral("#"), larguras);
  const QDate data = DataCheque(linha);
  const QString numero = sgDes->item(linha, 2)->text();
  qChEmi->Close();
  qChEmi->SetParam(QStringLiteral("CodCc"), sgDes->item(linha, 1)->text().toInt());
  qChEmi->SetParam(QStringLiteral("Ch"), numero);
  qChEmi->Open();
  const QString historico = qChEmi->Eof() ? QString() : qChEmi->FieldByName(QStringLiteral("his"))->AsString().trimmed();
  return {QStringLiteral("##") + valorTexto + QStringLiteral("##"),
          extenso1,
          extenso2,
          sgDes->item(linha, 3)->text(),
          RegCli.Diverso.cidade,
          data.toString(QStringLiteral("dd")),
          RetornaNomeMes(0, data),
          data.toString(QStringLiteral("yyyy")),
          numero,
          historico};
}

void TMovImpChe::Imprimir() {
  tRelSof1& r = *RelSof1;
  r.ImprimeCabecalho(true, {}, {}, {});
  for (int linha = 0; linha < sgDes->rowCount(); ++linha) {
    const QTableWidgetItem* marca = sgDes->item(linha, 0);
    if (marca && marca->text() == MarcaImpChe) r.ImpArray(NomesImpChe, ValoresCheque(linha), r.pNiv1);
  }
  r.finalizar(true);
}

void TMovImpChe::ImprimeClick() {
  auto motor = std::make_unique<tRelSof1>();
  RelSof1 = motor.get();
  struct Soltar {
    ~Soltar() { RelSof1 = nullptr; }
  } soltar;
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpCheEmi_") + eCodBan->text() + QStringLiteral(".ini");
  motor->Proc = [this] { Imprimir(); };
  motor->Carregar();
  Imprimir();
  motor->ShowModal();
}
