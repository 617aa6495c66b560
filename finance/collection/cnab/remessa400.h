#pragma once
// The shape most CNAB 400 files share: one header, one detail per title and
// one trailer, each record numbered in its last positions (the header 1,
// the first detail 2, the trailer one more than the last detail).  The
// writer's data has the members `t` (the title being written) and
// `sequencia` (the record number).
#include <vector>

#include "finance/collection/cnab/dados_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"

template <class Dados, std::size_t NC, std::size_t ND, std::size_t NR>
ResultadoRemessa EscreverRemessa400(ArquivoRemessa& arquivo, Dados& d, const std::vector<TituloRemessa>& titulos,
                                    const CampoRegistroRemessa<Dados> (&cabecalho)[NC],
                                    const CampoRegistroRemessa<Dados> (&detalhe)[ND],
                                    const CampoRegistroRemessa<Dados> (&rodape)[NR]) {
  ResultadoRemessa r;
  arquivo.Reservar(static_cast<qsizetype>(titulos.size()) + 2);
  d.sequencia = 1;
  EscreverRegistroRemessa(arquivo, cabecalho, d, QStringLiteral("Cabeçalho do arquivo"));
  for (const TituloRemessa& t : titulos) {
    d.t = &t;
    ++d.sequencia;
    EscreverRegistroRemessa(arquivo, detalhe, d, QuemRegistroRemessa::Parcela(t.CodParRec));
    r.Parcelas.insert(r.Parcelas.end(), t.Parcelas.begin(), t.Parcelas.end());
  }
  ++d.sequencia;
  EscreverRegistroRemessa(arquivo, rodape, d, QStringLiteral("Rodapé do arquivo"));
  return r;
}
