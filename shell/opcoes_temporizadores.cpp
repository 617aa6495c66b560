#include "shell/opcoes_temporizadores.h"

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

namespace {
bool Ligado(const QString& chave) {
  const QString secao = QStringLiteral("Instalacao.") + QString::number(EmpresaAtual);
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), secao, chave, QStringLiteral("0")).trimmed() ==
         QLatin1String("1");
}
}  // namespace

OpcoesTemporizadores LerOpcoesTemporizadores() {
  OpcoesTemporizadores o;
  o.FecharInativo = Ligado(QStringLiteral("FecharInativo"));
  o.ConferirEstoqueAgendado = Ligado(QStringLiteral("ConEstAgendado"));
  o.ExportarCaixaNoturno = Ligado(QStringLiteral("ExpCaiNoturno"));
  return o;
}
