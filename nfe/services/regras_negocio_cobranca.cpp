// The invoice and its instalments (NF-e from layout 4.00, normal or
// complementary documents), and the parties authorised to obtain the XML.
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/regras_negocio_apoio.h"

namespace regras_negocio {
namespace {
// The day of a date-time value, without its hours.
std::int64_t DiaDaCobranca(std::int64_t milissegundos) {
  std::int64_t resto = milissegundos % kMilissegundosDia;
  if (resto < 0) resto += kMilissegundosDia;
  return milissegundos - resto;
}

Decimal SomaDasParcelas(const TDupCollection& parcelas) {
  Decimal soma;
  for (const TDupCollectionItem& p : parcelas) soma += p.vDup;
  return soma;
}

bool ParcelasDiferemDaFatura(const TCobr& c) {
  if (c.Dup.Count() == 0) return false;
  const Decimal soma = SomaDasParcelas(c.Dup);
  if (c.Fat.vLiq > Decimal()) return c.Fat.vLiq > soma;
  return soma < c.Fat.vOrig - c.Fat.vDesc;
}

void RegrasParcelas(Verificacao& v) {
  const std::int64_t emissao = DiaDaCobranca(Milissegundos(v.nfe.Ide.dEmi));
  std::int64_t anterior = emissao;
  for (const TDupCollectionItem& p : v.nfe.Cobr.Dup) {
    const std::int64_t vencimento = Milissegundos(p.dVenc);
    if (p.nDup.isEmpty()) v.Adicionar("857-Rejeição: Número da parcela inválido ou não informado");
    if (vencimento < emissao)
      v.Adicionar("894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão");
    if (vencimento < anterior)
      v.Adicionar(
          "867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela "
          "anterior");
    anterior = vencimento;
  }
}
}  // namespace

void RegrasCobranca(Verificacao& v) {
  const TFat& fat = v.nfe.Cobr.Fat;
  if (fat.vOrig < fat.vDesc) v.Adicionar("895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura");
  if (fat.vLiq != fat.vOrig - fat.vDesc)
    v.Adicionar("896-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto");
  RegrasParcelas(v);
  if (ParcelasDiferemDaFatura(v.nfe.Cobr)) v.Adicionar("872-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura");
}

void RegrasAutorizados(Verificacao& v) {
  for (const TautXMLCollectionItem& a : v.nfe.autXML) {
    const qsizetype digitos = ExtrairDigitos(a.CNPJCPF.trimmed()).size();
    if (digitos <= 11 && !VerificarCPF(a.CNPJCPF)) v.Adicionar("325-Rejeição: CPF autorizado para download inválido");
    if (digitos > 11 && !VerificarCNPJ(a.CNPJCPF)) v.Adicionar("323-Rejeição: CNPJ autorizado para download inválido");
  }
}

}  // namespace regras_negocio
