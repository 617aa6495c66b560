#pragma once
// The writers of remittance files, one per bank and layout, and the table
// that picks one for an account.  A writer fills an open ArquivoRemessa from
// the context and the titles (only those included), and raises
// ErroRegistroRemessa for a title it cannot write as the layout demands.
#include <QString>
#include <vector>

#include "finance/collection/cnab/dados_remessa.h"

class ArquivoRemessa;

using EscritorRemessa = ResultadoRemessa (*)(const RemessaContexto& contexto,
                                             const std::vector<TituloRemessa>& titulos, ArquivoRemessa& arquivo);

ResultadoRemessa GerarRemessa001_240(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);
ResultadoRemessa GerarRemessa104_240(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);
ResultadoRemessa GerarRemessa341_240(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);
ResultadoRemessa GerarRemessa756_240(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);
ResultadoRemessa GerarRemessa237_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);
ResultadoRemessa GerarRemessa341_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);
ResultadoRemessa GerarRemessa748_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);
ResultadoRemessa GerarRemessa399_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);
ResultadoRemessa GerarRemessa756_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo);

struct LeiauteRemessa {
  EscritorRemessa escritor = nullptr;
  int largura = 0;  // 240 or 400
};

// The writer of the account's bank (its code as typed: "1", "001", "237")
// and standard ("240" or "400"); bank 1 writes its 240-position file under
// either standard.  No writer: escritor is null.
LeiauteRemessa LeiauteRemessaPara(const QString& banco, const QString& padrao);

// Other writers join the table here (their bank code, standard and width);
// the answer is what the table held for them before (null: nothing).
LeiauteRemessa RegistrarEscritorRemessa(int banco, const QString& padrao, EscritorRemessa escritor, int largura);
