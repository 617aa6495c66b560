#pragma once
// The table of the corrective routines' steps, in the order they run, and
// the steps themselves, grouped by what they touch: columns declared one by
// one (passos_campos), dictionary declarations (passos_dicionario), data
// repaired with SQL (passos_dados), lookups, layouts and logs
// (passos_arquivos).
#include <vector>

#include "shell/corretivas/contexto_corretivas.h"

// The module switch a step needs.
enum class ModuloPasso { Nenhum, Vendas, Producao, NotaFiscal };

// What a failure does.  Guardado: swallowed, the key written only after the
// work; GuardadoSempre: swallowed, the key written even so; Livre: the
// exception ends the routine.
enum class FalhaPasso { Guardado, GuardadoSempre, Livre };

struct PassoCorretivo {
  const char* chave;       // key of Correcoes5.2; nullptr: runs at every start
  ModuloPasso modulo;
  FalhaPasso falha;
  Resultado (*executar)(ContextoCorretivas&);
  const char* valorChave = "Ok";
};

const std::vector<PassoCorretivo>& PassosCorretivos();

// passos_campos.cpp
Resultado CamposCadastros(ContextoCorretivas& c);
Resultado CampoNotaFiscalChave(ContextoCorretivas& c);
Resultado CamposCompras(ContextoCorretivas& c);
Resultado CamposProducao(ContextoCorretivas& c);
Resultado CamposDetalheOrdem(ContextoCorretivas& c);
Resultado CamposReservaItens(ContextoCorretivas& c);
Resultado CampoHoraOrcamento(ContextoCorretivas& c);
Resultado CampoCnpjEmitente(ContextoCorretivas& c);

// passos_dicionario.cpp
Resultado ItensOrdemServico(ContextoCorretivas& c);
Resultado TiposMarketing(ContextoCorretivas& c);
Resultado HistoricoCobrancaBlob(ContextoCorretivas& c);
Resultado MarketingPedido(ContextoCorretivas& c);
Resultado DetalheOrdemProducao(ContextoCorretivas& c);
Resultado DetalheOperacaoMercadoria(ContextoCorretivas& c);
Resultado ReservaMercadoria(ContextoCorretivas& c);
Resultado IndiceReserva(ContextoCorretivas& c);
Resultado PropriedadesSecao(ContextoCorretivas& c);
Resultado ComposicaoTamanhoCor(ContextoCorretivas& c);
Resultado PropriedadesPatrimonio(ContextoCorretivas& c);
Resultado Patrimonio(ContextoCorretivas& c);
Resultado ReservaRequisicao(ContextoCorretivas& c);
Resultado OrigemItemOrdemCompra(ContextoCorretivas& c);
Resultado ObservacaoOperacao(ContextoCorretivas& c);
Resultado DiasBaixaCarteira(ContextoCorretivas& c);
Resultado AgenciaPetroleo(ContextoCorretivas& c);
Resultado OrdemDre(ContextoCorretivas& c);
Resultado AvalistaConta(ContextoCorretivas& c);
Resultado LinhasDre(ContextoCorretivas& c);
Resultado TamanhoFichaGuia(ContextoCorretivas& c);
Resultado IndicesCliente(ContextoCorretivas& c);
Resultado DescontoPed(ContextoCorretivas& c);
Resultado PesoVolumeObrigatorio(ContextoCorretivas& c);
Resultado HoraOrcamento(ContextoCorretivas& c);
Resultado ConferirDicionario(ContextoCorretivas& c);

// passos_dados.cpp
Resultado QuantidadeItemOrdemCompra(ContextoCorretivas& c);
Resultado CidadeExterior(ContextoCorretivas& c);
Resultado QuantidadeDevolucaoAutomatica(ContextoCorretivas& c);
Resultado ParcelaOrigemPropria(ContextoCorretivas& c);
Resultado RetirarDesVen(ContextoCorretivas& c);
Resultado CarregarCidades(ContextoCorretivas& c);
Resultado CarregarNcmNbs(ContextoCorretivas& c);
Resultado CreditoCliente(ContextoCorretivas& c);
Resultado Banco10(ContextoCorretivas& c);
Resultado RetirarTelefoneLog(ContextoCorretivas& c);
Resultado ChavesDuplicadas(ContextoCorretivas& c);
Resultado EstoqueUnico(ContextoCorretivas& c);
Resultado IndicesProdutoEstoque(ContextoCorretivas& c);
Resultado LiberarManterReferencia(ContextoCorretivas& c);
Resultado FormatoCest(ContextoCorretivas& c);
Resultado EmitenteNotasAntigas(ContextoCorretivas& c);
Resultado CodigoNumericoChaves(ContextoCorretivas& c);
Resultado CodigoConfig(ContextoCorretivas& c);

// passos_ligacoes.cpp
Resultado LigacoesCodigos(ContextoCorretivas& c);

// passos_arquivos.cpp
Resultado ApagarCorrecoesAntigas(ContextoCorretivas& c);
Resultado PesquisaOrdemCompra(ContextoCorretivas& c);
Resultado PesquisaReserva(ContextoCorretivas& c);
Resultado PesquisaEtapaCelula(ContextoCorretivas& c);
Resultado ConferirPesquisas(ContextoCorretivas& c);
Resultado EstoquePesquisaProduto(ContextoCorretivas& c);
Resultado CustoPesquisaProduto(ContextoCorretivas& c);
Resultado TelaFichaGuia(ContextoCorretivas& c);
Resultado LimparLogErros(ContextoCorretivas& c);
Resultado ApagarLogVendas(ContextoCorretivas& c);
