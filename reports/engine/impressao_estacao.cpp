#include "reports/engine/impressao_estacao.h"

#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/arel_form.h"

QString SecaoImpressaoEstacao(const ImpressaoEstacao& impressao) {
  return QStringLiteral("Individuais.") + Pg.gNomeComputador + u'.' + QLatin1String(impressao.nome);
}

void ConfigurarImpressaoEstacao(const ImpressaoEstacao& impressao) {
  if (!VerificarPermissao(QLatin1String(impressao.direito), QLatin1String(impressao.area),
                          QStringLiteral("Não pode Configurar")))
    return;
  TAssRel assistente;
  assistente.ConfiguraRelatorio(PastaSistema, QStringLiteral("config.ini"), SecaoImpressaoEstacao(impressao),
                                 QString::fromUtf8(impressao.documento));
}
