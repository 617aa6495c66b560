#include "production/planning/relatorio_producao_texto.h"

#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

QString ArquivoRelatorioProducao(const TForm& f) {
  return PastaSistema + QStringLiteral("\\ini\\") + f.objectName() + QStringLiteral(".ini");
}

void ExecutarRelatorioProducao(const TForm& f, tRelSof1*& atual, const std::function<void()>& proc) {
  ExecutarRelatorioTexto(atual, ArquivoRelatorioProducao(f), proc);
}

void IniciarRelatorioProducao(tRelSof1& r) { IniciarRelatorioTexto(r, 8, kColunasProducao, nullptr); }

void CabecalhoRelatorioProducao(tRelSof1& r, const QString& titulo) { CabecalhoPaginaRequisicao(r, titulo); }

void RegraProducao(tRelSof1& r, QChar c) { r.ImprimeTexto(1, ProximaLinhaProducao(r), QString(kColunasProducao, c)); }

int ProximaLinhaProducao(const tRelSof1& r) { return r.texto.LinhaAtualTexto + 1; }

void PularLinhasProducao(tRelSof1& r, int n) { r.ImprimeTexto(1, r.texto.LinhaAtualTexto + n, QString()); }

void QuebrarPaginaProducao(tRelSof1& r, const std::function<void()>& cabecalho) {
  if (r.texto.LinhaAtualTexto <= kUltimaLinhaProducao) return;
  r.EjectTexto();
  cabecalho();
}
