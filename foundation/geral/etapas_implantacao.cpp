#include "foundation/geral/etapas_implantacao.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"

void ExibirEtapasImplantacao(QWidget* painel) {
  const QString etapas = QStringLiteral("\\ini\\Etapas.ini");
  if (!painel || !QFileInfo::exists(ResolverCaminho(etapas))) return;
  if (LerValorIni(etapas, QStringLiteral("Geral"), QStringLiteral("Concluido"), QStringLiteral("0")) != QLatin1String("0"))
    return;
  ExibindoEtapas = true;
  TForm* formulario = CriarFormulario(QStringLiteral("TcadCliNov"));
  ExibindoEtapas = false;
  QWidget* lista = formulario ? formulario->findChild<QWidget*>(QStringLiteral("pImaAux")) : nullptr;
  if (!lista) return;
  const int alturaTela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size().height() : 0;
  lista->setParent(painel);
  lista->move(187, alturaTela - lista->height() - 100);
  lista->show();
  lista->raise();
}
