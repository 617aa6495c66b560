#include "business/configuracao_opcoes.h"

namespace configuracao {

namespace {
const Opcao formulario[] = {
    {"AbrirInserindo", "Abrir Inserindo|Abre o cadastro no modo de Inserção|b", nullptr},
    {"ConfirmarAposUltimo", "Confirmar Automático|Confirma a Inserção automaticamente|b", nullptr},
    {"InserirAposUltimo", "Insere Automático|Realiza Inserção automaticamente|b", nullptr},
    {"AutoEdicao", "Auto Edição|Edita automaticamente|b", nullptr},
};

const Opcao empresa[] = {
    {"Fone", "Telefone|Telefone da Empresa|a", ""},
    {"Endereco", "Endereço|Endereço da Empresa|a", ""},
    {"NumEndereco", "Nº Endereco|Número do Endereço da Empresa|a", ""},
    {"Complemento", "Complemento|Complemento do Endereço da Empresa|a", ""},
    {"cidade", "Cidade|Cidade da Empresa|a", ""},
    {"UF", "UF|UF da Empresa|a", ""},
    {"CEP", "CEP|CEP da Empresa|a", ""},
    {"email", "Email|Email da Empresa|a", ""},
    {"ResRecEst", "Responsável|Responsável pelo disquete da Receita Estadual|a", ""},
};

const Opcao valores[] = {
    {"NumMaxItePedSai", "Máx. Itens na Venda|Numero Máximo e Itens no Pedido de Saida|a", "1000"},
    {"EstOrc", "Estilo Orçamento|Estilo do Orçamento|a", "1"},
    {"MultaRec", "Multa Receber|Porcentagem de multa por atraso|a", "0"},
    {"JuroMesRec", "Juro Mês|Porcentagem de juro mensal cobrado por dia de atraso|a", "0"},
    {"Carencia", "Carência|Carência antes de cobrar juros no Receber|a", "0"},
    {"CarenciaMulta", "Carência Multa|Carência antes de cobrar multa no Receber|a", "0"},
    {"CarenciaBloqueio", "Carência Bloqueio|Carência antes de bloquear o cliente|a", "0"},
    {"CarenciaCorrecao", "Carência Correção|Carência antes de Aplicar Correção Monetaria no Receber|a", "0"},
    {"CopiasRecibo", "Copias Recibo|Cópias a serem impressas do Recibo|a", "1"},
};

const Opcao finais[] = {
    {"CamMerFat", "Descr.Merc.Fat.|Campo a usar na descr. da mercadoria na NF(Mer,DesFor)|a", "mer"},
    {"LatLei", "Latência Leitor|Tempo de inserção de caracteres pelo leitor, miléssimos seg|a", "140"},
    {"NumColObsNotFis", "Obs da Nota Fiscal|Número de colunas na obsercao da nota fiscal|a", "40"},
    {"CamCliVen", "Nome Cliente Venda|Escolha \"Fan\" ou \"Raz\"|a", "Fan"},
    {"ParPedSaiDatFat", "Parc Venda Data Fat|Parc. da venda baseadas na Data do Faturamento|b", "0"},
    {"ParPedSaiDatRec", "Parc Venda Data Receb|Parc. da venda baseadas na Data do Recebimento|b", "0"},
    {"ImpPedSaiAgrPad", "Agrupar Padrão|Agrupar Padrão na impressão da Venda|b", "0"},
    {"ImpPedSaiOrdLocDep",
     "Ordenar Por Local Estoque|Ordena os Itens, na impressão da Venda, por Local de Estoque|b", "0"},
    {"ImpPedSaiOrdSecMer",
     "Ordenar por Seção|Ordena os itens, na impressao da Venda, por Seção das Mercadorias|b", "0"},
    {"NumLinApo", "Salto de Linhas|Quantidade de linhas a pular após imprimir orçamento|a", "0"},
    {"ObsOrc", "Obs no Orçamento|Texto impresso após impressão dos itens|a", "0"},
    {"MenFinOrc", "Final do Orçamento|Texto impresso no final do orçamento|a", "0"},
    // The export folder: on Linux the removable media mount point.
    {"LocExp", "Local Exportação|Local de Exportação|a", "/media"},
    {"Filial", "Filial|Nome da filial que usa esse banco de dados|a", ""},
};
}  // namespace

std::span<const Opcao> OpcoesFormulario() { return formulario; }
std::span<const Opcao> OpcoesEmpresa() { return empresa; }
std::span<const Opcao> OpcoesValores() { return valores; }
std::span<const Opcao> OpcoesFinais() { return finais; }

const Opcao OpcaoJuroMesRec = valores[3];
const Opcao OpcaoCampoRelPagRec = {
    "CampoRelPagRec", "Nome Cliente |Campo a ser usado nos relatorios e visualizações no sistema|a", nullptr};
// The system's temporary folder when TMPDIR names none that exists.
const Opcao OpcaoDirTmp = {"DirTmp", "Pasta Temporária|Local para criação de arquivos temporários|a", "/tmp"};
const Opcao OpcaoDirImg = {"DirImg", "Pasta de Fotos|Local onde estão os arquivos de fotos|a", nullptr};
// Opens the file with the desktop's own application for it.
const Opcao OpcaoEditor = {"Editor", "Editor|Localização do editor de textos|a", "xdg-open"};

}  // namespace configuracao
