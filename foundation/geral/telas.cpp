#include "foundation/geral/telas.h"

#include <QWidget>
#include <exception>

#include "foundation/geral/telas_partes.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"

namespace {
const QString kArquivo = QStringLiteral("\\ini\\telas.ini");

// Old files kept negative positions as unsigned 16-bit numbers.
int Coordenada(int v) { return v > 60000 ? v - 65535 : v; }

QString Secao(const QString& formulario) { return formulario + QStringLiteral(".layout"); }

void GravarEntrada(TPerfil& ini, const QString& formulario, QWidget& w, bool comPai) {
  PosicaoTela p{w.x(), w.y(), w.width(), w.height(), {}};
  if (comPai) {
    // On a scroll box the position is already that of the unscrolled
    // contents: Qt scrolls by moving the contents widget, not its children.
    QWidget* pai = PaiLogico(&w);
    p.Parent = pai ? pai->objectName() : QString();
  }
  ini.WriteString(Secao(formulario), w.objectName(), FormatarPosicao(p));
}

void GravarRecursivo(TPerfil& ini, const QString& formulario, QWidget& w) {
  if (ClasseEntre(&w, {"tNovoLabel", "QLabel", "TDBEdit", "QFrame", "QLineEdit", "TDBMemo", "QPushButton",
                       "QToolButton", "TDBComboBox", "TDBCheckBox", "tDbRadioGroupNew", "tDbGridNew"}))
    GravarEntrada(ini, formulario, w, true);
  if (!(EhPainel(&w) || EhCaixaRolagem(&w) || ClasseEntre(&w, {"QTabWidget"}) || EhFolha(&w))) return;
  for (QWidget* filho : FilhosLogicos(&w)) {
    if (filho->objectName().isEmpty()) continue;
    try {
      GravarRecursivo(ini, formulario, *filho);
    } catch (const std::exception&) {
      // one control that cannot be written does not lose the others
    }
  }
}
}  // namespace

std::optional<PosicaoTela> InterpretarPosicao(const QString& valor) {
  const QStringList partes = valor.split(QLatin1Char(','));
  if (partes.size() < 4) return std::nullopt;
  int n[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    n[i] = partes[i].trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  PosicaoTela p{Coordenada(n[0]), Coordenada(n[1]), n[2], n[3], {}};
  if (partes.size() > 4) p.Parent = partes[4].trimmed();
  return p;
}

QString FormatarPosicao(const PosicaoTela& p) {
  QString s = QStringLiteral("%1,%2,%3,%4").arg(p.Left).arg(p.Top).arg(p.Width).arg(p.Height);
  if (!p.Parent.isEmpty()) s += QLatin1Char(',') + p.Parent;
  return s;
}

std::optional<PosicaoTela> LerPosicaoTela(const QString& formulario, const QString& controle) {
  const TIni ini(kArquivo);
  return InterpretarPosicao(ini.ReadString(Secao(formulario), controle));
}

QStringList ChavesSecaoTela(const QString& formulario, const QString& sufixo) {
  const TIni ini(kArquivo);
  return ini.ReadSection(Secao(formulario) + sufixo);
}

QString LerValorTela(const QString& formulario, const QString& sufixo, const QString& chave) {
  const TIni ini(kArquivo);
  return ini.ReadString(Secao(formulario) + sufixo, chave);
}

void GravarLayoutTela(QWidget& form, QWidget& controle) {
  TPerfil ini(kArquivo);
  ini.IniciarLote();
  GravarEntrada(ini, form.objectName(), controle, false);
  if (!FilhosLogicos(&controle).isEmpty()) GravarRecursivo(ini, form.objectName(), controle);
  ini.ConcluirLote();
}
