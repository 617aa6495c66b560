// The loop over the keys.  Each note is read whole, mapped (a pure step),
// and what the mapping changes in the note (the complementary note's zeros,
// a numeric code drawn for the access key, a consumer's emptied state
// registration, the observations) is written in one transaction per note.
#include "invoicing/nfe/preparar_componente.h"

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "invoicing/form/cidade_ibge.h"
#include "invoicing/nfe/ajustes_mapeamento_nfe.h"
#include "invoicing/nfe/leitura_nota_nfe.h"
#include "invoicing/nfe/nota_entrada_nfe.h"
#include "nfe/model/codigo_numerico.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"

namespace {

// Only a note still being typed, waiting to be re-sent or refused by
// validation may become a document.
void ConferirSituacaoPreparo(int sitNfe) {
  if (sitNfe <= 2) return;
  QString texto;
  switch (sitNfe) {
    case 3: texto = QStringLiteral("Esta nota já foi enviada"); break;
    case 4: texto = QStringLiteral("Esta nota foi Inutilizada"); break;
    case 5: texto = QStringLiteral("Esta nota foi Cancelada"); break;
    case 6: texto = QStringLiteral("Esta nota foi Denegada"); break;
    default: texto = QString::number(sitNfe);
  }
  ExibirMensagem(QStringLiteral("Erro ao Enviar"), texto, 4, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

// A complementary note carries no quantities nor values of its own.
void ZerarComplementarPreparo(NotaEntradaNFe& n) {
  for (ItemNotaNFe& i : n.itens) i.qua = i.valVen = Decimal(0);
  n.valBru = n.valLiq = n.valDes = Decimal(0);
}

void GravarNotaPreparo(const NotaEntradaNFe& n, bool complementar, bool codigoNovo,
                       const ResultadoMapeamentoNFe& r) {
  if (!complementar && !codigoNovo && !r.limparInsEst && !r.obs) return;
  TransacaoGuarda t;
  if (complementar) {
    ExecutarMeu(QStringLiteral("update itenotfi set qua = 0, valven = 0 where cnotfis = $1"), {n.c});
    ExecutarMeu(QStringLiteral("update notfis set valbru = 0, valliq = 0, valdes = 0 where c = $1"), {n.c});
  }
  if (codigoNovo)
    ExecutarMeu(QStringLiteral("update notfis set codnumchaace = $1 where c = $2"), {n.codNumChaAce, n.c});
  if (r.limparInsEst) ExecutarMeu(QStringLiteral("update notfis set insest = null where c = $1"), {n.c});
  if (r.obs) ExecutarMeu(QStringLiteral("update notfis set obs = $1 where c = $2"), {*r.obs, n.c});
  t.Confirmar();
}

// The NCMs the user typed go into the items, for the next preparation.
void GravarNcmsPreparo(const std::vector<NcmAusenteNFe>& ausentes) {
  TransacaoGuarda t;
  for (const NcmAusenteNFe& a : ausentes)
    ExecutarMeu(QStringLiteral("update itenotfi set ncm = $1 where cod = $2 and ncm is distinct from $1"),
                {a.ncm, a.codIte});
  t.Confirmar();
}

ContextoMapeamentoNFe ContextoPreparo(const PreparacaoNFe& p) {
  ContextoMapeamentoNFe c;
  const TConfiguracoesNFe& conf = p.componente->Configuracoes();
  c.modelo = p.modelo;
  c.formaEmissao = conf.Geral().FormaEmissao;
  c.ambiente = conf.WebServices().Ambiente;
  c.indPres = p.indPres;
  c.agora = Relogio::Agora();
  c.respTec = p.respTec;
  c.cestSoDigitos = p.cestSoDigitos;
  return c;
}

}  // namespace

bool PrepararComponenteNFe(const PreparacaoNFe& p, const QString& chaves, EstadoPreparacaoNFe& estado) {
  const AjustesMapeamentoNFe ajustes = LerAjustesMapeamentoNFe(p.arquivoNFe, Relogio::Hoje());
  TNotasFiscais& notas = p.componente->NotasFiscais();
  notas.Clear();
  for (const QString& chave : chaves.split(u';', Qt::SkipEmptyParts)) {
    const int c = ConverterInteiro(chave.trimmed());
    if (p.localizar && !p.localizar(c)) return true;
    std::optional<NotaEntradaNFe> lida = LerNotaNFe(c, p.sqlResumo);
    if (!lida) return true;
    NotaEntradaNFe& n = *lida;
    ConferirSituacaoPreparo(n.sitNfe);
    if (n.uf != QStringLiteral("EX"))
      n.codigoCidadeIbge = CodigoCidadeIbge({QString::number(p.modelo), n.cid, n.uf, n.cep});
    const bool complementar = ConverterInteiro(n.fin) == 2;
    if (complementar) ZerarComplementarPreparo(n);
    const bool codigoNovo = n.codNumChaAce.trimmed().isEmpty();
    if (codigoNovo) n.codNumChaAce = QString::number(GerarCodigoNumerico(n.cod));
    const ResultadoMapeamentoNFe r = MapearNotaNFe(n, ajustes, ContextoPreparo(p), notas.Add().NFe());
    const bool corrigidos = estado.ncmCorrigidos, zerados = estado.itensZerados || complementar;
    estado = {r.temST, r.ncmInc, r.valTotImpNot, r.perTotImpNot, r.ncmAusentes, corrigidos, zerados};
    GravarNotaPreparo(n, complementar, codigoNovo, r);
    if (!r.ncmInc) continue;
    if (!p.confirmarNcm || !p.confirmarNcm(estado.ncmAusentes)) return false;
    GravarNcmsPreparo(estado.ncmAusentes);
    estado.ncmCorrigidos = true;
  }
  return true;
}
