#include "invoicing/form/variante_notfis.h"

const VarianteNotaFiscal& VarianteNotFisNova() {
  static const VarianteNotaFiscal v{.Classe = QStringLiteral("tCadNotFisNew"),
                                    .JanelaNumeros = 0,
                                    .FiltraSerieContingencia = false,
                                    .OrdemRecebidas = QStringLiteral("cod"),
                                    .BotoesImpostoDevolucao = true};
  return v;
}

const VarianteNotaFiscal& VarianteNotFisAntiga() {
  static const VarianteNotaFiscal v{.Classe = QStringLiteral("tCadNotFis"),
                                    .JanelaNumeros = 100,
                                    .FiltraSerieContingencia = true,
                                    .OrdemRecebidas = QStringLiteral("c"),
                                    .BuscaCertificadoVencido = true,
                                    .ImpressoraDoRelatorio = true,
                                    .ResponsavelTecnicoNFe = false,
                                    .CestSoDigitos = true,
                                    .ReabreItensAposNcm = true,
                                    .PostaAntesDoDesconto = true,
                                    .ConfereCgcEnvio = false,
                                    .PreparaImpressaoEnvio = false,
                                    .DiasCertificadoEnvio = 30,
                                    .GravaCertificadoEnvio = false,
                                    .ImportacaoAntiga = true};
  return v;
}
