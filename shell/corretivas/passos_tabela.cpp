// The steps in the order they run.
#include "shell/corretivas/passos_corretivos.h"

namespace {
// Short names for the table: the module switch, and the failure rule
// (guarded, guarded with the key written even so, unguarded).
constexpr auto PassoSemModulo = ModuloPasso::Nenhum, PassoVendas = ModuloPasso::Vendas,
               PassoProducao = ModuloPasso::Producao, PassoNotaFiscal = ModuloPasso::NotaFiscal;
constexpr auto PassoG = FalhaPasso::Guardado, PassoGSempre = FalhaPasso::GuardadoSempre, PassoU = FalhaPasso::Livre;
}  // namespace

const std::vector<PassoCorretivo>& PassosCorretivos() {
  static const std::vector<PassoCorretivo> passos = {
      {nullptr, PassoSemModulo, PassoU, ApagarCorrecoesAntigas},
      {nullptr, PassoSemModulo, PassoG, CamposCadastros},
      {nullptr, PassoNotaFiscal, PassoG, CampoNotaFiscalChave},
      {nullptr, PassoVendas, PassoG, CamposCompras},
      {nullptr, PassoProducao, PassoG, CamposProducao},
      {nullptr, PassoSemModulo, PassoG, PesquisaOrdemCompra},
      {nullptr, PassoSemModulo, PassoG, ItensOrdemServico},
      {"TipMar.campos", PassoSemModulo, PassoGSempre, TiposMarketing},
      {"HisCobBlob", PassoSemModulo, PassoG, HistoricoCobrancaBlob},
      {nullptr, PassoSemModulo, PassoG, MarketingPedido},
      {nullptr, PassoProducao, PassoG, DetalheOrdemProducao},
      {nullptr, PassoProducao, PassoG, CamposDetalheOrdem},
      {nullptr, PassoProducao, PassoG, DetalheOperacaoMercadoria},
      {nullptr, PassoProducao, PassoG, ReservaMercadoria},
      {nullptr, PassoProducao, PassoG, CamposReservaItens},
      {nullptr, PassoProducao, PassoG, IndiceReserva},
      {nullptr, PassoProducao, PassoG, PesquisaReserva},
      {nullptr, PassoProducao, PassoG, PesquisaEtapaCelula},
      {nullptr, PassoSemModulo, PassoG, PropriedadesSecao},
      {nullptr, PassoSemModulo, PassoG, ComposicaoTamanhoCor},
      {nullptr, PassoSemModulo, PassoG, PropriedadesPatrimonio},
      {nullptr, PassoSemModulo, PassoG, Patrimonio},
      {nullptr, PassoSemModulo, PassoG, ReservaRequisicao},
      {nullptr, PassoSemModulo, PassoG, QuantidadeItemOrdemCompra},
      {nullptr, PassoSemModulo, PassoG, OrigemItemOrdemCompra},
      {"CidEXterior", PassoSemModulo, PassoGSempre, CidadeExterior},
      {"DevAutQua", PassoSemModulo, PassoG, QuantidadeDevolucaoAutomatica},
      {nullptr, PassoSemModulo, PassoG, ParcelaOrigemPropria},
      {"opeprome.obs", PassoSemModulo, PassoG, ObservacaoOperacao},
      {"DiaBai", PassoSemModulo, PassoG, DiasBaixaCarteira},
      {"CadPedSaiDesVen", PassoSemModulo, PassoG, RetirarDesVen},
      {nullptr, PassoSemModulo, PassoG, AgenciaPetroleo},
      {"CabImpDre", PassoSemModulo, PassoU, OrdemDre, "28/06/2019"},
      {nullptr, PassoSemModulo, PassoU, CarregarCidades},
      {nullptr, PassoNotaFiscal, PassoU, CarregarNcmNbs},
      {nullptr, PassoSemModulo, PassoU, CreditoCliente},
      {nullptr, PassoSemModulo, PassoG, AvalistaConta},
      {"Banco10", PassoSemModulo, PassoU, Banco10},
      {"DeletarCampoTel", PassoSemModulo, PassoGSempre, RetirarTelefoneLog},
      {nullptr, PassoSemModulo, PassoU, ConferirPesquisas},
      {nullptr, PassoSemModulo, PassoU, EstoquePesquisaProduto},
      {nullptr, PassoSemModulo, PassoU, CustoPesquisaProduto},
      {nullptr, PassoSemModulo, PassoU, ChavesDuplicadas},
      {"ManRef", PassoSemModulo, PassoU, LiberarManterReferencia},
      {"FormatoCest2", PassoSemModulo, PassoU, FormatoCest},
      {"DRE4", PassoSemModulo, PassoU, LinhasDre},
      {"TamCamFicGui", PassoSemModulo, PassoG, TamanhoFichaGuia},
      {"TamCamFicGuiTel", PassoSemModulo, PassoG, TelaFichaGuia},
      {"IndCli", PassoSemModulo, PassoG, IndicesCliente},
      {nullptr, PassoVendas, PassoG, DescontoPed},
      {"PesVolObr1", PassoNotaFiscal, PassoG, PesoVolumeObrigatorio},
      {"OrcHor", PassoVendas, PassoG, HoraOrcamento},
      {nullptr, PassoVendas, PassoG, CampoHoraOrcamento},
      {nullptr, PassoNotaFiscal, PassoG, CampoCnpjEmitente},
      {nullptr, PassoSemModulo, PassoU, ConferirDicionario},
      {nullptr, PassoSemModulo, PassoG, EstoqueUnico},
      {nullptr, PassoSemModulo, PassoG, IndicesProdutoEstoque},
      {nullptr, PassoSemModulo, PassoG, LimparLogErros},
      {nullptr, PassoSemModulo, PassoG, ApagarLogVendas},
      {nullptr, PassoSemModulo, PassoU, ConferirDicionario},
      {"CgcEmiNf3", PassoNotaFiscal, PassoG, EmitenteNotasAntigas},
      {"CodNumChaAce", PassoNotaFiscal, PassoG, CodigoNumericoChaves},
      {nullptr, PassoSemModulo, PassoG, CodigoConfig},
  };
  return passos;
}
