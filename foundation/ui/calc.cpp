#include "foundation/ui/calc.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "foundation/erros.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/digitacao.h"
#include "ui_calc.h"

short CalculadoraAberta = 0;

namespace {
bool EhOperador(const QString& t) {
  return t == QLatin1String("+") || t == QLatin1String("-") || t == QLatin1String("*") || t == QLatin1String("/");
}
}  // namespace

TfCalc::TfCalc(QWidget* dono) : TForm(dono) {
  DispensarDigitacao(*this);   // Escape gives the opening value back, as the close button
  Ui::TfCalc ui;
  ui.setupUi(this);
  ed = ui.ed;
  dig = ui.dig;
  for (int i = 1; i <= 21; ++i) SpeedButton[i] = Componente<QToolButton>(this, QStringLiteral("SpeedButton%1").arg(i));
  // The key pad's buttons are captioned with their keys.
  for (int i = 1; i <= 19; ++i)
    connect(SpeedButton[i], &QToolButton::clicked, this, [this, b = SpeedButton[i]] { Tecla(b->text()); });
  connect(SpeedButton[20], &QToolButton::clicked, this, &TfCalc::Retornar);
  connect(SpeedButton[21], &QToolButton::clicked, this, &TfCalc::FecharSemValor);

  decimal = SeparadorDecimalAtual();
  milhar = SeparadorMilharAtual();
  KeyPreview = true;
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) { TeclaPressionada(tecla); };
  OnKeyPress = [this](TForm&, QChar& c) { TeclaDigitada(c); };
  OnShow = [this](TForm&) { dig->setFocus(); };
  // Closed any other way than with a value: the opening value stands.
  OnClose = [this](TForm&, TCloseAction&) {
    if (!ok) resultado = inicio;
  };
  Zerar();
  UltimoDigito.clear();
  CentralizarNaTela(*this);
}

void TfCalc::Iniciar(long double valor) {
  inicio = valor;
  Mostrar(valor);
}

QString TfCalc::Visor() const { return ed->text(); }

long double TfCalc::Numero() const {
  long double v = 0;
  return LerNumeroLongo(ed->text(), v) ? v : 0;
}

void TfCalc::Mostrar(long double v) { ed->setText(FormatoN(v)); }

void TfCalc::Tecla(const QString& tecla) {
  if (tecla.size() == 1 && tecla[0].isDigit())
    Digito(tecla);
  else if (tecla == QLatin1String(",") || tecla == QLatin1String("."))
    Decimal();
  else if (EhOperador(tecla))
    Operador(tecla);
  else if (tecla == QLatin1String("%"))
    Porcento();
  else if (tecla == QLatin1String("="))
    Igual();
  else if (tecla == QLatin1String("C"))
    Zerar();
  else if (tecla == QLatin1String("CE")) {
    ed->setText(QStringLiteral("0"));
    limpar = true;
  } else
    return;
  UltimoDigito = tecla;
}

void TfCalc::Digito(const QString& d) {
  if (limpar) ed->clear();
  ed->setText(ed->text() + d);
  limpar = false;
}

// A separator typed first starts a new number ("0," reads as 0).
void TfCalc::Decimal() {
  if (limpar) ed->clear();
  limpar = false;
  if (!ed->text().contains(decimal)) ed->setText(ed->text() + decimal);
}

void TfCalc::Operador(const QString& op) {
  if (!EhOperador(UltimoDigito)) Aplicar();
  operador = op;
  limpar = true;
}

// The pending operation with the displayed number; without one the number
// becomes the result and the display stays as it is.
void TfCalc::Aplicar() {
  const long double n = Numero();
  if (operador.isEmpty()) {
    resultado = n;
    return;
  }
  if (operador == QLatin1String("/") && n == 0) throw tMeuErro(QStringLiteral("Divisão por zero"));
  if (operador == QLatin1String("+"))
    resultado = resultado + n;
  else if (operador == QLatin1String("-"))
    resultado = resultado - n;
  else if (operador == QLatin1String("*"))
    resultado = n * resultado;
  else
    resultado = resultado / n;
  Mostrar(resultado);
}

void TfCalc::Porcento() {
  if (!operador.isEmpty()) Mostrar(Numero() * resultado / 100);
  limpar = true;
}

void TfCalc::Igual() {
  if (EhOperador(UltimoDigito)) operador.clear();
  if (operador.isEmpty()) {
    resultado = Numero();
    ok = true;
    FecharComResultado(*this, mrOk);
    return;
  }
  Aplicar();
  operador.clear();
  resultado = 0;
  limpar = true;
}

void TfCalc::Zerar() {
  resultado = 0;
  Mostrar(0);
  operador.clear();
  limpar = true;
}

void TfCalc::Retornar() {
  Tecla(QStringLiteral("="));
  if (!ok) Tecla(QStringLiteral("="));
}

void TfCalc::FecharSemValor() {
  resultado = inicio;
  ok = false;
  FecharComResultado(*this, mrCancel);
}

void TfCalc::Esc() {
  if (operador.isEmpty())
    FecharSemValor();
  else
    Tecla(QStringLiteral("C"));
}

void TfCalc::Apagar() {
  QString t = ed->text();
  t.chop(1);
  ed->setText(t);
}

void TfCalc::TeclaPressionada(int& tecla) {
  switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Tecla(QStringLiteral("=")); break;
    case Qt::Key_Escape: Esc(); break;
    case Qt::Key_Backspace: Apagar(); break;
    default: return;
  }
  tecla = 0;
}

void TfCalc::TeclaDigitada(QChar& c) {
  static const QString teclas = QStringLiteral("0123456789,.+-*/%=");
  if (!teclas.contains(c)) return;
  Tecla(QString(c));
  c = QChar();
}

QString AbrirCalculadora(const QString& valor) {
  if (CalculadoraAberta) return {};
  if (valor == QLatin1String("@")) {
    MostrarAvulso(new TfCalc, CalculadoraAberta);
    return {};
  }
  CalculadoraAberta = 1;
  struct Fim { ~Fim() { CalculadoraAberta = 0; } } fim;
  TfCalc f;
  f.Iniciar(ConverterReal(valor));
  f.ShowModal();
  return FormatoF2(f.Resultado());
}
