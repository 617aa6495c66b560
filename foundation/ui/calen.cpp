#include "foundation/ui/calen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "foundation/datas/datas.h"
#include "foundation/relogio.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_calen.h"

short CalendarioAberto = 0;

namespace {
const QColor Marrom(128, 0, 0);

// Column of a date's weekday, from Sunday.
int ColunaDoDia(const QDate& d) { return d.dayOfWeek() % 7; }

QDate DiaValido(int ano, int mes, int dia) {
  const QDate primeiro(ano, mes, 1);
  return QDate(ano, mes, qMin(dia, primeiro.daysInMonth()));
}
}  // namespace

Tfcalen::Tfcalen(QWidget* dono) : TForm(dono) {
  DispensarDigitacao(*this);   // Escape gives the opening date back, as the close button
  Ui::Tfcalen ui;
  ui.setupUi(this);
  mes = ui.mes;
  ano = ui.ano;
  dias = ui.dias;
  Panel9 = ui.Panel9;
  SpeedButton20 = ui.SpeedButton20;
  SpeedButton21 = ui.SpeedButton21;
  if (auto* texto = ano->findChild<QLineEdit*>()) texto->setReadOnly(true);   // the arrows only
  for (int c = 0; c < 7; ++c)
    for (int l = 0; l < 6; ++l) {
      QLabel* p = Componente<QLabel>(Panel9, QStringLiteral("p%1%2").arg(c).arg(l));
      p->installEventFilter(this);
      painel_[c][l] = p;
    }

  connect(dias, &QCalendarWidget::selectionChanged, this, &Tfcalen::Preencher);
  connect(mes, &QComboBox::activated, this, &Tfcalen::MesEscolhido);
  connect(ano, &QSpinBox::valueChanged, this, &Tfcalen::AnoMudou);
  connect(SpeedButton20, &QToolButton::clicked, this, &Tfcalen::Retornar);
  connect(SpeedButton21, &QToolButton::clicked, this, &Tfcalen::Cancelar);
  KeyPreview = true;
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) { TeclaPressionada(tecla); };
  OnShow = [this](TForm&) { dias->setFocus(); };

  ini = Feriados::Carregar();
  Iniciar(Relogio::Hoje());
  CentralizarNaTela(*this);
}

void Tfcalen::Iniciar(const QDate& data) {
  inicio = data;
  resultado = data;
  Selecionar(data);
}

QDate Tfcalen::Selecionada() const { return dias->selectedDate(); }

void Tfcalen::Selecionar(const QDate& data) {
  if (data == dias->selectedDate()) {
    Preencher();
    return;
  }
  dias->setSelectedDate(data);   // refills through selectionChanged
}

// The month list and the year follow the calendar; the panels show its
// month.
void Tfcalen::Preencher() {
  const QDate sel = Selecionada();
  preenchendo_ = true;
  mes->setCurrentIndex(sel.month() - 1);
  ano->setValue(sel.year());
  preenchendo_ = false;
  const QDate primeiro(sel.year(), sel.month(), 1);
  const int deslocamento = 1 - ColunaDoDia(primeiro);
  for (int c = 0; c < 7; ++c)
    for (int l = 0; l < 6; ++l) {
      const int dia = deslocamento + c + l * 7;
      PintarDia(painel_[c][l], dia >= 1 && dia <= sel.daysInMonth() ? primeiro.addDays(dia - 1) : QDate(), c);
    }
}

void Tfcalen::PintarDia(QLabel* p, const QDate& dia, int coluna) {
  const bool selecionado = dia.isValid() && dia == Selecionada();
  const bool domingo = coluna == 0;
  QPalette cores = p->palette();
  cores.setColor(QPalette::Window, selecionado ? QColor(Qt::blue) : palette().color(QPalette::Button));
  QColor letra = selecionado ? (domingo ? Marrom : QColor(Qt::white)) : (domingo ? Marrom : QColor(Qt::black));
  const QString feriado = dia.isValid() ? ini.Descricao(dia) : QString();
  if (!feriado.isEmpty()) letra = QColor(Qt::red);
  cores.setColor(QPalette::WindowText, letra);
  p->setPalette(cores);
  QFont f = p->font();
  f.setBold(selecionado);
  p->setFont(f);
  p->setToolTip(feriado);
  p->setText(dia.isValid() ? QString::number(dia.day()) : QString());
  p->setProperty("dia", dia);
}

void Tfcalen::MesEscolhido(int indice) {
  if (!preenchendo_) MudarPara(Selecionada().year(), indice + 1);
}

void Tfcalen::AnoMudou(int valor) {
  if (!preenchendo_) MudarPara(valor, Selecionada().month());
}

// A day the new month lacks (31 of April, 30 of February) becomes its last.
void Tfcalen::MudarPara(int novoAno, int novoMes) { Selecionar(DiaValido(novoAno, novoMes, Selecionada().day())); }

void Tfcalen::Retornar() {
  resultado = Selecionada();
  FecharComResultado(*this, mrOk);
}

void Tfcalen::Cancelar() {
  resultado = inicio;
  FecharComResultado(*this, mrCancel);
}

void Tfcalen::TeclaPressionada(int& tecla) {
  if (tecla == Qt::Key_Escape) {
    Cancelar();
  } else if (TeclaEnter(tecla)) {
    QWidget* foco = focusWidget();
    if (foco == mes)
      ano->setFocus();
    else if (foco == ano || ano->isAncestorOf(foco))
      dias->setFocus();
    else
      Retornar();
  } else {
    return;
  }
  tecla = 0;
}

bool Tfcalen::eventFilter(QObject* alvo, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    const QDate dia = alvo->property("dia").toDate();
    if (dia.isValid()) Selecionar(dia);
  }
  return TForm::eventFilter(alvo, e);
}

QString AbrirCalendario(const QString& data) {
  if (CalendarioAberto) return {};
  if (data == QLatin1String("@")) {
    MostrarAvulso(new Tfcalen, CalendarioAberto);
    return {};
  }
  CalendarioAberto = 1;
  struct Fim { ~Fim() { CalendarioAberto = 0; } } fim;
  QDate abertura;
  if (!LerData(data, abertura)) abertura = Relogio::Hoje();
  Tfcalen f;
  f.Iniciar(abertura);
  f.ShowModal();
  return f.Resultado().toString(data.size() == 8 ? QStringLiteral("dd/MM/yy") : QStringLiteral("dd/MM/yyyy"));
}
