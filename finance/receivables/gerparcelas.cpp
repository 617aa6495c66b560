#include "finance/receivables/gerparcelas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "finance/receivables/celulas_recebimento.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/mascara.h"
#include "foundation/ui/teclas_formulario.h"

namespace {

const char* const OpcoesGerParcelas = "\\ini\\OpcPes.ini";

QWidget* PaginaGerParcelas(QStackedWidget* pilha, const QString& titulo) {
  auto* p = new QWidget(pilha);
  auto* l = new QVBoxLayout(p);
  l->addWidget(new QLabel(titulo, p));
  pilha->addWidget(p);
  return p;
}

template <class T>
T* NomeadoGerParcelas(T* w, const char* nome) {
  w->setObjectName(QLatin1String(nome));
  return w;
}

// The value cell as the review shows it: "%13n", 0,00 for what is not a number.
QString ValorGerParcelas(const QString& texto) {
  const QString t = texto.trimmed();
  const Decimal v = VerificarNumero(t) ? ConverterMoeda(t) : Decimal();
  return FormatarNumeroN(v.ParaDouble()).rightJustified(13);
}

// Entering a date cell opens its editor.
void EditarDataGerParcelas(QTableWidget* g, int linha) {
  if (QTableWidgetItem* item = g->item(linha, 1)) g->editItem(item);
}

}  // namespace

TgerParcelas::TgerParcelas(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("gerParcelas"));
  SetCaption(QStringLiteral("Assistente de Parcelas"));
  KeyPreview = true;
  MontarJanela();
  TIni ini{QString::fromLatin1(OpcoesGerParcelas)};
  const QString s = Pg.gCodUsuario;
  Mensal->setChecked(ini.ReadBool(s, QStringLiteral("MovGerPar.Intervalo.Mensal"), true));
  Anual->setChecked(ini.ReadBool(s, QStringLiteral("MovGerPar.Intervalo.Anual"), false));
  Especifico->setChecked(ini.ReadBool(s, QStringLiteral("MovGerPar.Intervalo.especifico"), false));
  Padrao->setChecked(ini.ReadBool(s, QStringLiteral("MovGerPar.Intervalo.Padrao"), false) &&
                     RegCli.Cadastro[EmpresaAtual].PadraoParcela);
  Padrao->setVisible(RegCli.Cadastro[EmpresaAtual].PadraoParcela);
  dias->setVisible(Especifico->isChecked());
  eCodPadPar->setVisible(Padrao->isChecked());
  ePadPar->setVisible(Padrao->isChecked());
  // Restored with "Padrão" or not, the walk starts with the number step.
  const int seq[] = {0, 1, 2, 4, -1};
  std::copy(std::begin(seq), std::end(seq), SeqEta);
  OnShow = [this](TForm&) { MostrarEtapa(); };
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (TratarTecla(tecla)) {
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [](TForm& f, QChar& c) { AnularEnter(f, c); };
  OnClose = [this](TForm&, TCloseAction&) {
    revisao_->stop();
    GravarOpcoes();
  };
}

TgerParcelas::~TgerParcelas() = default;

void TgerParcelas::MontarJanela() {
  auto* raiz = new QVBoxLayout(this);
  edvalor = NomeadoGerParcelas(new QLineEdit(this), "edvalor");
  edvalor->hide();
  etapas_ = NomeadoGerParcelas(new QStackedWidget(this), "qt_etapas");
  raiz->addWidget(etapas_, 1);

  QWidget* p0 = PaginaGerParcelas(etapas_, QStringLiteral("O Valor de:"));
  lbValor = NomeadoGerParcelas(new QLabel(p0), "lbValor");
  rbTotal = NomeadoGerParcelas(new QRadioButton(QStringLiteral("Valor &Total da Dívida"), p0), "rbTotal");
  rbParcela = NomeadoGerParcelas(new QRadioButton(QStringLiteral("Valor das Pa&rcelas"), p0), "rbParcela");
  rbTotal->setChecked(true);
  for (QWidget* w : {static_cast<QWidget*>(lbValor), static_cast<QWidget*>(new QLabel(QStringLiteral("corresponde ao:"), p0)),
                     static_cast<QWidget*>(rbTotal), static_cast<QWidget*>(rbParcela)})
    p0->layout()->addWidget(w);

  QWidget* p1 = PaginaGerParcelas(etapas_, QStringLiteral("O intervalo dos vencimentos é:"));
  Mensal = NomeadoGerParcelas(new QRadioButton(QStringLiteral("&Mensal"), p1), "Mensal");
  Anual = NomeadoGerParcelas(new QRadioButton(QStringLiteral("An&ual"), p1), "Anual");
  Especifico = NomeadoGerParcelas(new QRadioButton(QStringLiteral("&Específico"), p1), "Especifico");
  dias = NomeadoGerParcelas(new QSpinBox(p1), "dias");
  dias->setRange(0, 9999);
  Padrao = NomeadoGerParcelas(new QRadioButton(QStringLiteral("Pa&drão"), p1), "Padrao");
  eCodPadPar = NomeadoGerParcelas(new QLineEdit(p1), "eCodPadPar");
  ePadPar = NomeadoGerParcelas(new QLineEdit(p1), "ePadPar");
  ePadPar->setReadOnly(true);
  auto* intervalo = new QButtonGroup(p1);
  for (QRadioButton* r : {Mensal, Anual, Especifico, Padrao}) intervalo->addButton(r);
  for (QWidget* w : std::initializer_list<QWidget*>{Mensal, Anual, Especifico, dias, Padrao, eCodPadPar, ePadPar})
    p1->layout()->addWidget(w);

  QWidget* p2 = PaginaGerParcelas(etapas_, QStringLiteral("Qual a quantidade de parcelas?"));
  edNumParTot = NomeadoGerParcelas(new QLineEdit(p2), "edNumParTot");
  p2->layout()->addWidget(edNumParTot);

  QWidget* p3 = PaginaGerParcelas(etapas_, QStringLiteral("Gerar parcelas a partir da:"));
  edIncPar = NomeadoGerParcelas(new QLineEdit(QStringLiteral("1"), p3), "edIncPar");
  p3->layout()->addWidget(edIncPar);

  QWidget* p4 = PaginaGerParcelas(etapas_, QStringLiteral("Verifique as parcelas"));
  sgParcelas = NomeadoGerParcelas(new QTableWidget(1, 3, p4), "sgParcelas");
  sgParcelas->verticalHeader()->hide();
  sgParcelas->horizontalHeader()->hide();
  // Due dates are typed over a mask, from their first character.
  MascararColunasRec(sgParcelas, {{1, ConverterMascara(QStringLiteral("00/00/0000;1;_")).qt}}, true);
  p4->layout()->addWidget(sgParcelas);
  auto* totais = new QFormLayout;
  Edit2 = NomeadoGerParcelas(new QLineEdit(p4), "Edit2");
  Edit1 = NomeadoGerParcelas(new QLineEdit(p4), "Edit1");
  Edit3 = NomeadoGerParcelas(new QLineEdit(p4), "Edit3");
  for (QLineEdit* e : {Edit2, Edit1, Edit3}) e->setReadOnly(true);
  totais->addRow(QStringLiteral("Total da Dívida:"), Edit2);
  totais->addRow(QStringLiteral("Total das Parcelas:"), Edit1);
  totais->addRow(QStringLiteral("Diferença:"), Edit3);
  static_cast<QVBoxLayout*>(p4->layout())->addLayout(totais);

  auto* botoes = new QHBoxLayout;
  bAnterior = NomeadoGerParcelas(new QPushButton(QStringLiteral("&Anterior"), this), "bAnterior");
  bProximo = NomeadoGerParcelas(new QPushButton(QStringLiteral("&Próximo"), this), "bProximo");
  bConcluir = NomeadoGerParcelas(new QPushButton(QStringLiteral("&Concluir"), this), "bConcluir");
  bCancelar = NomeadoGerParcelas(new QPushButton(QStringLiteral("Ca&ncelar"), this), "bCancelar");
  for (QPushButton* b : {bAnterior, bProximo, bConcluir, bCancelar}) botoes->addWidget(b);
  raiz->addLayout(botoes);
  revisao_ = new QTimer(this);
  revisao_->setInterval(200);

  connect(revisao_, &QTimer::timeout, this, [this] { AtualizarTotais(); });
  connect(bProximo, &QPushButton::clicked, this, [this] { Proximo(); });
  connect(bAnterior, &QPushButton::clicked, this, [this] { Anterior(); });
  connect(bConcluir, &QPushButton::clicked, this, [this] {
    revisao_->stop();
    GravarOpcoes();
    SetModalResult(mrOk);
  });
  connect(bCancelar, &QPushButton::clicked, this, [this] {
    revisao_->stop();
    GravarOpcoes();
    SetModalResult(mrCancel);
  });
  for (QRadioButton* r : {Mensal, Anual, Especifico, Padrao, rbParcela, rbTotal})
    connect(r, &QRadioButton::clicked, this, [this] { DefinirSequencia(); });
  connect(eCodPadPar, &QLineEdit::textChanged, this, [this] { ProcurarPadrao(); });
  connect(edNumParTot, &QLineEdit::textChanged, this, [this] { ConferirNumero(); });
  connect(sgParcelas, &QTableWidget::currentCellChanged, this, [this](int nova, int colunaNova, int linha, int coluna) {
    if (coluna == 2 && linha > 0) DefinirCelula(sgParcelas, linha, 2, ValorGerParcelas(Celula(sgParcelas, linha, 2)));
    if (colunaNova == 1 && nova > 0) EditarDataGerParcelas(sgParcelas, nova);
  });
}

void TgerParcelas::DefinirSequencia() {
  const int padrao[] = {0, 1, 4, -1};
  const int comNumero[] = {0, 1, 2, 4, -1};
  if (Padrao->isChecked())
    std::copy(std::begin(padrao), std::end(padrao), SeqEta);
  else
    std::copy(std::begin(comNumero), std::end(comNumero), SeqEta);
  dias->setVisible(Especifico->isChecked());
  eCodPadPar->setVisible(Padrao->isChecked());
  ePadPar->setVisible(Padrao->isChecked());
}

void TgerParcelas::MostrarEtapa() {
  const int e = EtapaAtual();
  etapas_->setCurrentIndex(e);
  bAnterior->setEnabled(true);
  bProximo->setEnabled(true);
  bConcluir->setEnabled(false);
  revisao_->stop();
  if (e == 0) bAnterior->setEnabled(false);
  if (e == 2) bProximo->setEnabled(QuantidadeParcelasValida(edNumParTot->text()).has_value());
  if (e == 4) {
    bProximo->setEnabled(false);
    GerarRevisao();
    AtualizarTotais();
    revisao_->start();
  }
}

void TgerParcelas::Proximo() {
  if (EtapaAtual() == 2 && !QuantidadeParcelasValida(edNumParTot->text())) return;
  if (etapa + 1 < 12 && SeqEta[etapa + 1] >= 0) ++etapa;
  MostrarEtapa();
}

void TgerParcelas::Anterior() {
  if (etapa > 0) --etapa;
  MostrarEtapa();
}

void TgerParcelas::ConferirNumero() {
  if (QuantidadeParcelasValida(edNumParTot->text())) {
    if (EtapaAtual() == 2) bProximo->setEnabled(true);
    return;
  }
  if (EtapaAtual() == 2) bProximo->setEnabled(false);
  ExibirMensagem(QStringLiteral("Número de parcelas inválido"), QStringLiteral("Digite um número entre 1 e 500"), 4, 1);
}

void TgerParcelas::ProcurarPadrao() {
  bool ok = false;
  const int cod = eCodPadPar->text().trimmed().toInt(&ok);
  const ResultadoPg r = ok ? ExecutarMeu(QStringLiteral("select coalesce(padpar, '') from padpar where cod = $1"), {cod})
                           : ResultadoPg();
  if (r.Linhas() == 0) {
    ePadPar->clear();
    return;
  }
  const QString padrao = TextoEm(r, 0, 0);
  ePadPar->setText(padrao);
  const QSignalBlocker bloqueio(edNumParTot);
  edNumParTot->setText(QString::number(padrao.split(u' ').size()));
}

PedidoGeracaoParcelas TgerParcelas::Pedido() const {
  PedidoGeracaoParcelas p;
  p.valor = ConverterMoeda(edvalor->text());
  p.valorTotal = !rbParcela->isChecked();
  p.quantidade = QuantidadeParcelasValida(edNumParTot->text()).value_or(0);
  p.primeiroNumero = PrimeiroNumeroParcela(edIncPar->text());
  p.vencimento = vcto;
  p.intervalo = Padrao->isChecked()       ? IntervaloParcelas::Padrao
                : Especifico->isChecked() ? IntervaloParcelas::Especifico
                : Anual->isChecked()      ? IntervaloParcelas::Anual
                                          : IntervaloParcelas::Mensal;
  p.dias = dias->value();
  p.padrao = OffsetsPadraoParcelas(ePadPar->text());
  return p;
}

void TgerParcelas::GerarRevisao() {
  const PedidoGeracaoParcelas p = Pedido();
  const std::vector<ParcelaGerada> serie = GerarSerieParcelas(p);
  divida_ = TotalDividaParcelas(p);
  sgParcelas->setRowCount(static_cast<int>(serie.size()) + 1);
  DefinirCelula(sgParcelas, 0, 0, QStringLiteral("Parc"));
  DefinirCelula(sgParcelas, 0, 1, QStringLiteral("Vcto"));
  DefinirCelula(sgParcelas, 0, 2, QStringLiteral("Valor"));
  for (int i = 0; i < static_cast<int>(serie.size()); ++i) {
    DefinirCelula(sgParcelas, i + 1, 0, QString::number(serie[i].numero));
    DefinirCelula(sgParcelas, i + 1, 1, serie[i].vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    DefinirCelula(sgParcelas, i + 1, 2, ValorGerParcelas(serie[i].valor.Formatar(2)));
  }
  Edit2->setText(FormatarNumeroN(divida_.ParaDouble()));
}

void TgerParcelas::AtualizarTotais() {
  const int linha = sgParcelas->currentRow();
  const int coluna = sgParcelas->currentColumn();
  if (celulaValor_ > 0 && !(coluna == 2 && linha == celulaValor_) && celulaValor_ < sgParcelas->rowCount())
    DefinirCelula(sgParcelas, celulaValor_, 2, ValorGerParcelas(Celula(sgParcelas, celulaValor_, 2)));
  celulaValor_ = coluna == 2 ? linha : -1;
  Decimal soma;
  for (int i = 1; i < sgParcelas->rowCount(); ++i) soma += ConverterMoeda(Celula(sgParcelas, i, 2));
  Edit1->setText(FormatarNumeroN(soma.ParaDouble()));
  Edit3->setText(FormatarNumeroN((divida_ - soma).ParaDouble()));
  bConcluir->setEnabled(ParcelasConferem(divida_, soma));
}

void TgerParcelas::EnterNaGrade() {
  const int linha = sgParcelas->currentRow();
  if (sgParcelas->currentColumn() != 2) {
    sgParcelas->setCurrentCell(linha, 2);
    return;
  }
  if (linha + 1 < sgParcelas->rowCount()) {
    sgParcelas->setCurrentCell(linha + 1, 1);
    return;
  }
  AtualizarTotais();
  if (bConcluir->isEnabled()) {
    bConcluir->setFocus();
    return;
  }
  ExibirMensagem(QStringLiteral("Não pode confirmar"), QStringLiteral("Valor das parcelas diferente do valor da conta"), 4, 1);
}

bool TgerParcelas::TratarTecla(int tecla) {
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
  QWidget* foco = QApplication::focusWidget();
  if (foco == sgParcelas || (foco && sgParcelas->isAncestorOf(foco))) {
    EnterNaGrade();
    return true;
  }
  if (EtapaAtual() != 4 && bProximo->isEnabled()) {
    Proximo();
    return true;
  }
  return false;
}

void TgerParcelas::GravarOpcoes() {
  TIni ini{QString::fromLatin1(OpcoesGerParcelas)};
  const QString s = Pg.gCodUsuario;
  ini.WriteBool(s, QStringLiteral("MovGerPar.Intervalo.Mensal"), Mensal->isChecked());
  ini.WriteBool(s, QStringLiteral("MovGerPar.Intervalo.Anual"), Anual->isChecked());
  ini.WriteBool(s, QStringLiteral("MovGerPar.Intervalo.especifico"), Especifico->isChecked());
  ini.WriteBool(s, QStringLiteral("MovGerPar.Intervalo.Padrao"), Padrao->isChecked());
}
