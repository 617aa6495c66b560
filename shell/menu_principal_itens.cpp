#include "shell/menu_principal_itens.h"

namespace {
using A = Abertura;

constexpr ItemMenuPrincipal Sub(const char* nome, const char* caminho, unsigned marcas = 0) {
  return {nome, caminho, "", A::Submenu, "", "", "", marcas, "", "", "", ""};
}
constexpr ItemMenuPrincipal D(const char* caminho, const char* classe, const char* parte, const char* atalho = "",
                              unsigned marcas = 0) {
  return {"", caminho, atalho, A::Despachante, classe, "", "", marcas, "", "", "", parte};
}
// Through the dispatcher after the access key of the row.
constexpr ItemMenuPrincipal DK(const char* caminho, const char* classe, const char* chave, const char* parte) {
  return {"", caminho, "", A::Despachante, classe, chave, "", 0, "", "", "", parte};
}
constexpr ItemMenuPrincipal M(const char* caminho, const char* classe, const char* parte, const char* campos = "",
                              unsigned marcas = 0) {
  return {"", caminho, "", A::Modal, classe, "", "", marcas, campos, "", "", parte};
}
constexpr ItemMenuPrincipal MK(const char* caminho, const char* classe, const char* chave, const char* parte,
                               const char* campos = "", unsigned marcas = 0) {
  return {"", caminho, "", A::ModalChave, classe, chave, "", marcas, campos, "", "", parte};
}
constexpr ItemMenuPrincipal MA(const char* caminho, const char* classe, const char* direito, const char* recusa,
                               const char* parte, const char* campos = "") {
  return {"", caminho, "", A::ModalArea, classe, direito, recusa, 0, campos, "", "", parte};
}
constexpr ItemMenuPrincipal W(const char* caminho, const char* classe, const char* chave, const char* parte,
                              const char* campos = "") {
  return {"", caminho, "", A::Janela, classe, chave, "", 0, campos, "", "", parte};
}
constexpr ItemMenuPrincipal C(const char* nome, const char* caminho, const char* comando, const char* atalho = "",
                              const char* parte = "") {
  return {nome, caminho, atalho, A::Comando, comando, "", "", 0, "", "", "", parte};
}
// A remote-support program, by its key in the configuration.
constexpr ItemMenuPrincipal R(const char* caminho, const char* chave) {
  return {"", caminho, "", A::Comando, "SuporteRemoto", chave, "", 0, "", "", "", ""};
}
constexpr ItemMenuPrincipal N(const char* caminho) {
  return {"", caminho, "", A::Nada, "", "", "", Oculto, "", "", "", ""};
}
// The component name other code finds the row by.
constexpr ItemMenuPrincipal Nome(const char* nome, ItemMenuPrincipal i) {
  i.nome = nome;
  return i;
}
constexpr ItemMenuPrincipal Sep(const char* nome, const char* caminho) {
  return {nome, caminho, "", A::Separador, "", "", "", 0, "", "", "", ""};
}
constexpr ItemMenuPrincipal Gemeo(ItemMenuPrincipal i, const char* gemeo, const char* classeGemea) {
  i.gemeo = gemeo;
  i.classeGemea = classeGemea;
  return i;
}

#define CFG "C&onfigurações|"
#define CAD "&Cadastros|"
#define TIP "&Cadastros|Outros Cadastros (Tipos)|"
#define COM "Co&mercial|"
#define CRL "Co&mercial|&Relatórios|"
#define FAT "Fa&turamento|"
#define FIS "Fiscal|"
#define FIN "&Financeiro|"
#define FRL "&Financeiro|Re&latórios|"
#define PRO "&Produção|"
#define PRL "&Produção|Relatórios|"
#define HOT "&Hotel|"
#define ACA "&Academia/Escola|"
#define UTI "&Utilitários|"
#define OUT "&Utilitários|Outros Utilitários|"

// clang-format off
const ItemMenuPrincipal Itens[] = {
    Sub("Configuraes1", "C&onfigurações"),
    C("Senha1", CFG "&Senha", "TrocarSenha", "", "2.103"),
    Sub("Agenda1", CFG "&Agenda", Oculto),
    N(CFG "&Agenda|&Visualizar"),
    N(CFG "&Agenda|&Programação"),
    {"Usurios1", CFG "&Usuários", "", A::Comando, "Usuarios", "", "", 0, "", "", "", "2.115"},
    C("Inserir1", CFG "Atalhos|Criar", "CriarAtalho", "", "2.105"),
    C("ExcluirAtalhos1", CFG "Atalhos|Excluir", "ExcluirAtalho", "", "2.105"),
    C("", CFG "Opções", "Opcoes", "", "1.115"),
    Sep("N13", CFG "-"),
    Sub("Duplicata1", CFG "Duplicata"),
    MA(CFG "Duplicata|Posições", "tGetConImp", "CadRec.ConImpDup", "Não pode Configurar", "0.4", "Arquivo=\\ini\\ImpDup.ini"),
    C("", CFG "Duplicata|Impressão", "ImpressaoDuplicata", "", "0.4"),
    Sub("ConNotFis", CFG "Nota Fiscal"),
    MA(CFG "Nota Fiscal|Posições", "tGetConImp", "CadNotFis.ConNotFis", "Não pode Configurar", "0.4", "Arquivo=\\ini\\ImpNF.ini"),
    C("", CFG "Nota Fiscal|Impressão", "ImpressaoNotaFiscal", "", "0.4"),
    Nome("miConOrc", M(CFG "Orçamento", "tGetConImp", "0.4", "Arquivo=\\ini\\ImpPedSa.ini")),
    C("", CFG "Importar", "Importar", "", "2.113"),
    C("", CFG "Importar Estoque", "ImportarEstoque", "", "2.113"),
    C("", CFG "Importar Caixa via Internet", "ImportarCaixaInternet", "", "2.113"),
    {"", CFG "Cadastrar Novo Cliente", "", A::Modal, "TcadCliNov", "", "", Oculto, "", "", "", "2.118"},

    Sub("Cadastros", "&Cadastros"),
    D(CAD "&Clientes", "tcadCliGen", "0.5", "Ctrl+C"),
    D(CAD "&Fornecedores", "tcadFor", "0.5", "Ctrl+F"),
    Nome("Vendedor1", D(CAD "F&uncionário/Vendedor", "tcadVen", "0.5")),
    Sep("SepHot1", CAD "-"),
    C("Apa", CAD "Apartamento", "TabelaGenerica", "", "1.109"),
    C("TipApa", CAD "Tipos de Apartamento", "TabelaGenerica", "", "1.109"),
    C("PadPar", CAD "Padrão de Parcelas", "TabelaGenerica", "", "1.109"),
    Sep("N10", CAD "-"),
    MK(CAD "Insumos", "tcadMer", "cadInsumo", "0.5", "MerIns=I;Caption=Cadastro de Insumos"),
    {"Mercadoria1", CAD "Produtos", "Ctrl+P", A::ModalChave, "tcadMer", "cadMer", "", 0, "MerIns=M;Caption=Cadastro de Produtos", "", "", "0.5"},
    M(CAD "Impostos/Taxas/Despesas", "tCadImpTax", "0.5"),
    D(CAD "Unidade de Medida", "tcadUniMed", "0.5"),
    D(CAD "C&onta Corrente", "tcadCC", "0.14"),
    D(CAD "Terminal Caixa", "tcadCai", "0.14"),
    Sub("Tipos1", CAD "Outros Cadastros (Tipos)"),
    D(TIP "&Banco", "tcadBan", "0.14"),
    D(TIP "C&onta Corrente", "tcadTipCC", "0.14"),
    D(TIP "Tipo de Terminal Caixa", "tcadTipCai", "0.14"),
    D(TIP "C&ategoria", "tcadCat", "0.14"),
    Nome("Insumos2", D(TIP "Seção de Mercadorias/Insumos", "tcadTipIns", "0.5")),
    M(TIP "&Pagamentos", "tcadTipPag", "0.14", "", Oculto),
    M(TIP "&Recebimento", "tcadTipRec", "0.14", "", Oculto),
    D(TIP "Região das Cidades", "tcadReg", "2.119"),
    D(TIP "Acessórios das Mercadorias", "tcadAceMer", "0.5"),
    D(TIP "Relacionamento Mercadorias x Acessórios", "tcadMerAce", "0.5"),
    D(TIP "Patrimônio", "tCadPat", "2.119"),
    Sep("N3", CAD "-"),
    Nome("PlaCon", MK(CAD "Plano de Contas", "tcadPlaCon", "CadPlaCon", "0.14")),
    MK(CAD "Centro de Custo", "tcadCenCus", "CadCenCus", "0.14"),
    M(CAD "Condições de Pagamento", "tcadConPag", "0.7"),
    Sep("SepProducao", CAD "-"),
    Sub("CadProducao", CAD "Produção"),
    D(CAD "Produção|Máquinas", "tCadMaq", "0.22"),
    M(CAD "Produção|Detalhes das Mercadorias", "tcadDetMer", "0.5"),
    Sep("SepAcademia", CAD "-"),
    Sub("Academia", CAD "Academia/Escola"),
    D(CAD "Academia/Escola|Turmas", "TcadTur", "0.22"),
    C("Modalida", CAD "Academia/Escola|Modalidades/Cursos", "TabelaGenerica", "", "1.109"),
    D(CAD "Guia de Atendimento", "tcadGuiAte", "0.22"),
    D(CAD "Solicitações de Exames", "tcadSolExa", "0.22"),
    M(CAD "Faturamento|Tributação do ICMS (Situação Trib.)", "tcadTriIcm", "0.5"),
    M(CAD "Faturamento|Código Fiscal da Operação e Prestação de Serviço (CFOP)", "tcadCFO", "0.5"),

    Sub("Vendas1", "Co&mercial"),
    Nome("Orcamento1", Gemeo(D(COM "Vendas", "tcadPedSai", "0.6", "Ctrl+V", Portao | Estoque), "NfeNew", "tcadPedSaiNew")),
    D(COM "Disque Venda", "TMovDisVen", "0.7", "", Desabilitado),
    Nome("VendaMesa1", D(COM "Venda Mesa", "TMovVenRes", "0.7")),
    {"", COM "Movimento Consignado (Entrada/Saída)", "Ctrl+S", A::ModalChave, "tcadVenCon", "cadVenCon", "", Portao | Estoque, "VenCon=1", "", "", "0.7"},
    {"", COM "Acerto de Consignado (Fecha Movimento)", "Ctrl+Shift+S", A::ModalChave, "tmovVenCon", "movVenCon", "", Portao, "VenCon=1", "", "", "0.7"},
    D(COM "Orçamento", "tcadOrc", "0.7"),
    D(COM "Trocas e Devoluções", "tcadTroDev", "0.7", "Ctrl+T", Portao | Estoque),
    D(COM "Ordem de Serviço", "tcadOrdSer", "0.22", "Ctrl+O"),
    D(COM "Pedido", "tcadPed", "0.7"),
    Nome("ConsignaoVendas1", M(COM "Consignação de Vendas", "tMovConPed", "0.7")),
    N(COM "Nova tela de vendas para teste"),
    MK(COM "Consignação de Fornecedor", "tcadVenCon", "cadVenCon", "0.7", "VenCon=0", Portao | Estoque),
    MK(COM "Acerto de Consignado de Fornecedor (Fecha Movimento)", "tmovVenCon", "movVenCon", "0.7", "VenCon=0", Portao),
    MK(COM "Requisição de Compra", "tcadCot", "MovReqCom", "0.15"),
    D(COM "Cotação", "TMovCot", "0.15"),
    D(COM "Ordem de Compra", "tCadOrdCom", "0.15"),
    D(COM "Compras", "tcadPedEnt", "0.15", "", Portao | Estoque),
    M(COM "Compra por Representante", "TMovComRep", "0.15"),
    D(COM "Devolução de Compras", "tcadDevCom", "0.15", "", Portao),
    D(COM "Requisição de Materiais", "tcadReqMat", "0.17", "", Portao | Estoque),
    Sub("", COM "Devoluções apagar tudo e suas referencias em 06/2006", Oculto),
    MA(COM "Devoluções apagar tudo e suas referencias em 06/2006|Mercadoria Vendida", "tMovDevIteVen", "CadPedSai.DevIte", "Sem permissão", "0.7"),
    M(COM "Caixa", "tMovCai", "0.14"),
    D(COM "Alterar Valores Merc./Ins.", "tmovValMer", "0.5"),
    D(COM "Tabela de Preço", "TcadTabPre", "0.5"),
    D(COM "Balanço", "TmovBal", "0.16"),
    D(COM "Diferenças de Estoque", "tcadDifEst", "0.16"),
    Sub("Relatrios2", COM "&Relatórios"),
    Sub("Romaneio1", CRL "&Romaneio"),
    M(CRL "&Romaneio|&Pedidos", "TRelPed", "0.20"),
    C("", CRL "&Romaneio|&Listar Romaneio", "ListarRomaneio", "", "2.114"),
    C("", CRL "&Romaneio|Acompanhamento", "Acompanhamento", "", "2.114"),
    Nome("mRelComIns", D(CRL "Compra de Insumos", "tRelComIns", "0.17")),
    M(CRL "Etiquetas de Mercadorias", "tRelEtiMer", "0.16"),
    M(CRL "Etiquetas de Volumes", "tRelEtiCar", "0.19", "TipMov=2"),
    D(CRL "Etiqueta de Cliente", "TRelCliIna", "0.20"),
    D(CRL "Pedido", "TRelPed", "0.20"),
    D(CRL "Itens Pedidos", "trelIteVen", "0.20"),
    D(CRL "Vendas", "tRelPedSai", "0.20"),
    D(CRL "Itens Vendidos", "trelIteVen", "0.20"),
    D(CRL "Itens Vendidos por Vendedor", "trelIteVenVen", "0.20"),
    D(CRL "Itens Vendidos por Cliente", "TRelIteVenCli", "0.20"),
    D(CRL "Estatística de Itens Vendidos", "TRelEstIteVen", "0.20"),
    D(CRL "Venda x Movimentação de Estoque", "tRelVenMovEst", "0.16"),
    D(CRL "Estoque", "trelMer", "0.16"),
    N(CRL "Estoque nas Filiais"),
    D(CRL "Movimentação de Mercadoria", "trelMovMer", "0.16"),
    D(CRL "Balanço", "tRelConBal", "0.16"),
    D(CRL "Diferença do Balanço", "tRelDifBal", "0.16"),
    D(CRL "Gerencial de Estoque", "trelGerEst", "0.16"),
    D(CRL "Histórico de Movimentação do Cliente", "TRelHisMovCli", "0.20"),
    D(CRL "Clientes por Movimentação", "TRelCliIna", "0.20"),
    MK(CRL "Cliente Consignado", "TRelCliCon", "movVenCon", "0.20", "VenCon=1"),
    D(CRL "Eficiência do Consignado", "TRelEfiVenCon", "0.20"),
    D(CRL "Itens Cotação", "TRelIteCot", "0.15"),
    D(CRL "Histórico dos itens da cotação", "TRelHisIteCot", "0.15"),
    D(CRL "Necessidade de Compras", "TRelNecCom", "0.15"),
    D(CRL "Ordem de Compra", "TRelOrdCom", "0.15"),
    D(CRL "Itens da Ordem de Compra", "trelIteOrdCom", "0.15"),
    D(CRL "Compras", "trelPedEnt", "0.15"),
    D(CRL "Itens Comprados", "trelIteCom", "0.15"),
    D(CRL "Devolução de Compras", "trelDevCom", "0.15"),
    MK(CRL "Consignado de Fornecedor", "TRelCliCon", "movVenCon", "0.20", "VenCon=0"),
    D(CRL "Requisição de Materiais", "tRelReqMat", "0.18"),
    D(CRL "Itens da Requisição de Materiais", "tRelIteReqMat", "0.18"),
    D(CRL "Orçamento", "TRelOrc", "0.20"),
    D(CRL "Resumo Loja de Atacado", "TRelResAta", "0.20"),
    D(CRL "Cheques das Vendas", "trelChePedS", "0.20"),
    D(CRL "Recados", "trelRecado", "0.20"),
    D(CRL "Romaneio", "trelRom", "0.20"),
    D(CRL "Ordem de Serviço", "TRelOrdSer", "0.22"),
    D(CRL "Agendamentos", "TRelAge", "2.119"),

    Sub("Faturamento", "Fa&turamento"),
    Gemeo(W(FAT "Emitir Nota Fiscal", "tCadNotFis", "CadNotFis", "0.10", "ProTer=P"), "NfeNew", "tCadNotFisNew"),
    W(FAT "Lançar Nota Fiscal Recebida", "tCadNotFis", "CadNotFis", "0.10", "ProTer=T"),
    W(FAT "Manifesto de Documentos Fiscais Eletrônico - MDF-e", "tCadManDocFisEle", "CadManDocFisEle", "0.19"),
    D(FAT "Enviar Email NFE ", "TformEnvEmailNFE", "0.19"),
    DK(FAT "Sintegra", "Trel_nota", "rel_nota", "0.19"),
    Sub("CadFat2", FAT "Configuração"),
    C("", FAT "Configuração|Dados NF-e/NFS-e/NFC-e", "DadosDocumentosFiscais", "", "2.110"),
    C("", FAT "Configuração|Alíquota de Aproveitamento de ICMS", "AliquotaAproveitamentoIcms", "", "2.114"),
    M(FAT "Configuração|Estados com Peso e Volume Obrigatório", "TCadPesVol", "2.119"),
    D(FAT "Relatórios|Nota Fiscal", "TRelNotFis", "0.19"),
    D(FAT "Relatórios|Itens da Nota Fiscal", "TRelIteNotFis", "0.20"),

    Sub("MenFis", "Fiscal"),
    DK(FIS "Sintegra", "Trel_nota", "rel_nota", "0.19"),
    MK(FIS "Sped Fiscal - EFD PIS/COFINS", "TMovPisCof", "MovPisCof", "0.19"),
    MK(FIS "Sped Fiscal - ICMS/IPI", "TMovIcmIpi", "MovIcmIpi", "0.19"),
    MK(FIS "Nota Fiscal Paulista", "TNotFisPau", "NotFisPau", "0.19"),

    Sub("Financeiro1", "&Financeiro"),
    {"", FIN "Extrato de Conta Corrente (Movimentação &Bancária)", "Ctrl+B", A::ModalChave, "TmovBan", "MovBan", "", 0, "", "", "", "0.14"},
    C("", FIN "Consultas|Sintético por Tipo", "SinteticoPorTipo", "", "0.4"),
    {"", FIN "Despesas (Contas a &Pagar)", "Ctrl+D", A::ModalChave, "TCadPag", "cadpag", "", 0, "", "", "", "0.13"},
    {"", FIN "Receitas (Contas a &Receber)", "Ctrl+R", A::ModalChave, "TcadRec", "cadrec", "", 0, "", "", "", "0.11"},
    C("ReceberConta1", FIN "Receber Conta", "ReceberConta", "F9", "2.114"),
    D(FIN "Receber Mesa", "TMovRecRes", "0.7"),
    D(FIN "Receber Boletos", "tmovRecBol", "0.11"),
    M(FIN "Indicar Cobrador", "TmovIndCob", "0.11"),
    C("", FIN "Gerar Contas a Receber pelo Mês Base", "GerarReceberMesBase", "", "2.114"),
    D(FIN "Importa Retorno", "TImpRet", "0.12"),
    {"", FIN "Estorno de Duplicata Descontada", "", A::ModalArea, "TmovEstDupDev", "CadRec.Est", "Não pode estornar", 0, "", "", "", "0.12", "cadrec"},
    Sep("miFinSepCom", FIN "-"),
    Nome("Comisses1", DK(FIN "Comissão &Vendedor", "tmovComVen2", "MovComVen", "0.20")),
    Nome("miFinComPreSer", D(FIN "Comissão Prest.&Serviço", "tmovComPreSer", "0.20")),
    D(FIN "Comissão Guia", "tmovComGui", "0.20"),
    D(FIN "Cheques &Emitidos", "tCadCheEmi", "0.13"),
    M(FIN "Imprimir Cheques Emitidos", "TMovImpChe", "0.13"),
    D(FIN "Cheques Re&cebidos", "tCadCheRec", "0.12"),
    D(FIN "&Depositar Cheques Recebidos", "tmovDepCheRec", "0.12"),
    M(FIN "Cheques Devolvidos|Recebidos", "TmovCheDev", "0.12", "eDat=MesAtual"),
    C("", FIN "Cheques Devolvidos|Emitidos", "EmDesenvolvimento"),
    DK(FIN "Comissão Vendedor 3", "tmovComVen3", "MovComVen", "0.20"),
    Sub("Relatrios1", FIN "Re&latórios"),
    D(FRL "Movimentação Bancária", "TRelCc", "0.14"),
    D(FRL "Lançamentos em Conta Corrente", "TRelLanCc", "0.14"),
    D(FRL "Fluxo de Caixa", "TRelFluCai", "0.14"),
    D(FRL "Livro Caixa", "tRelLivCai", "0.14"),
    D(FRL "Demonstrativo Bancário", "TRelDemBan", "0.14"),
    D(FRL "Cheques Devolvidos", "TRelCheDev", "0.12"),
    D(FRL "Cheques Recebidos", "TRelCheRec", "0.12"),
    D(FRL "Cheques Emitidos", "TRelCheEmi", "0.13"),
    D(FRL "Plano de Contas", "TRelPlaCon", "0.14"),
    D(FRL "Contas a Receber", "TRelConRec", "0.11"),
    D(FRL "Bloquetos Alterados", "TRelBloAlt", "0.14"),
    D(FRL "DRE", "TrelDemResExe", "0.14"),
    D(FRL "Comissão pelo Financeiro", "trelComDatRec", "0.20"),
    D(FRL "Extrato de Vendedor", "TRelExtVen", "0.20", "", Oculto),
    D(FRL "Clientes por Mês Base", "TRelCliMesBas", "0.20"),
    D(FRL "Conta Corrente", "TRelConCor", "0.14"),
    D(FRL "Adiantamentos Pendentes - Fornecedores", "TRelAdiPen", "0.14"),
    D(FRL "Adiantamentos Pendentes - Clientes", "TRelAdiPenRec", "0.14"),
    D(FRL "Cartão", "TRelCar", "0.14"),

    Sub("Producao", "&Produção"),
    D(PRO "Ordem de Produção pelas Vendas", "tmovGerPro", "0.17"),
    M(PRO "Ordem de Corte por Referência", "tmovOrdCor", "0.18"),
    D(PRO "Transferências", "tcadTraPro", "0.17"),
    N(PRO "Leitura de Etiquetas de Produção por Funcionário"),
    D(PRO "Leitura de Etiquetas de Produção", "TmovLeiEtiPro", "0.18"),
    D(PRO "Leitura de Etiqueta (Eficiência do Operador)", "TmovLeiEtiEfiOpe", "0.18"),
    D(PRO "Pedido de Produção", "tcadPedPro", "0.17", "", Oculto),
    D(PRO "Fluxo de Produção", "trelFluPro", "0.18", "", Oculto),
    M(PRO "Requisição de Materiais", "tcadReqMat", "0.17"),
    M(PRO "Requisição de Compra", "TmovReqCom", "0.15"),
    D(PRO "Planejamento da Produção", "TmovPlaVen", "0.18", "", Oculto),
    D(PRO "Locação de Máquinas", "tmovLocMaq", "0.22"),
    D(PRO "Agenda de Máquinas", "tmovAgeMaq", "0.22", "", Oculto),
    D(PRO "Manutenção de Máquinas", "tmovManMaq", "0.22"),
    D(PRO "Reserva de Mercadoria", "tcadResMer", "0.16"),
    D(PRO "Composição das Mercadorias", "TMovComMer", "0.17", "", Oculto),
    Sub("Relatrios6", PRO "Relatórios"),
    D(PRL "Composição de Mercadorias", "TRelComMer", "0.17"),
    D(PRL "Mercadorias Dependentes", "TRelMerDep", "0.18"),
    D(PRL "Tempo de Fabricação", "TRelTemFab", "0.18", "", Oculto),
    D(PRL "Criação de Produtos", "TRelCriMer", "0.18"),
    W(PRL "Mercadorias em Produção", "trelMer", "", "0.16", "vRelPro=1;cbVisEst.Visible=1"),
    D(PRL "Reserva por Produção", "TRelResPro", "0.18"),
    D(PRL "Situação da Ordem de Produção", "trelSitOrdPro", "0.18"),
    D(PRL "Produção por Centro de Custo", "tRelProCen", "0.18"),
    D(PRL "Quadro Geral da Produção", "TrelQuaGerPro", "0.18"),
    D(PRL "Produção por Lote", "trelProLot", "0.18"),
    D(PRL "Pagamento por Centro de Custo", "TRelPagCenCus", "0.18"),
    D(PRL "Matéria Prima por Lote", "TRelMatPriLot", "0.18"),
    D(PRL "Envio de Produção por Etapa", "TRelProEta", "0.18"),
    D(PRL "Carteira de Pedidos", "trelCarPed", "0.20"),
    D(PRL "Máquinas por Centro de Custo", "trelMaqCenCus", "0.22"),
    D(PRL "Máquinas", "trelMaq", "0.22"),
    D(PRL "Requisição de Materiais", "tRelReqMat", "0.18"),
    D(PRL "Itens da Requisição de Materiais", "tRelIteReqMat", "0.18"),
    D(PRL "Outros", "TRelIteReqMatOut", "0.18"),
    M(PRL "Etiqueta de Funcionário", "tRelEtiMer", "0.16", "vTipEti=2"),

    Sub("Hotel1", "&Hotel"),
    Nome("Reserva", MK(HOT "Encontrar Apartamento", "tCadAluApa", "CadAluApa", "0.22", "NovoApa=-1")),
    Nome("AluApa", MK(HOT "Aluguel de Apartamento", "tCadAluApa", "CadAluApa", "0.22", "NovoApa=0")),
    Nome("VenderProduto2", D(HOT "Vender Produto", "TmovVenMer", "0.22", "F9")),

    Sub("Academia2", "&Academia/Escola"),
    C("", ACA "Gerar Mensalidades", "GerarMensalidades", "", "2.114"),
    C("VenderProduto1", ACA "Vender Produto", "VenderProdutoAcademia", "", "2.114"),
    C("", ACA "Estornos|Venda de Produto", "EstornarVendaProduto", "", "2.114"),
    C("", ACA "Receber Mensalidade", "ReceberConta", "", "2.114"),
    M(ACA "Relatórios|Alunos e Modalidades", "TRelCliMod", "0.22"),
    M(ACA "Relatórios|Itens Vendidos", "TRelVenAca", "0.22"),
    M(ACA "Relatórios|Itens Comprados", "TRelComAca", "0.22"),
    M(ACA "Relatórios|Histórico", "trelHisAlu", "0.22"),
    D(ACA "Relatórios|Frequência", "TRelFreTur", "0.22"),
    D(ACA "Relatórios|Ocupação das Salas", "TgraOcuSal", "0.22"),
    C("", ACA "Exportar para Internet", "ExportarInternet"),

    Sub("Utilitrios1", "&Utilitários"),
    C("ListadeMercadorias1", UTI "Lista de Mercadorias", "ListaMercadorias", "F10", "1.112"),
    D(UTI "Informação Comerc. Cliente", "tRelInfComCli", "0.20"),
    D(UTI "Custo Mercadoria", "TmovCusPro", "0.5"),
    M(UTI "Visualizar Requisições", "TmovLib", "2.117"),
    C("", UTI "Enviar Recado", "EnviarRecado", "", "2.107"),
    C("", UTI "Trocar de empresa", "TrocarEmpresa", "F8", "2.102"),
    C("", UTI "&Calculadora", "Calculadora", "F11", "1.115"),
    C("", UTI "Ca&lendário", "Calendario", "F12", "1.115"),
    C("", UTI "Limpar Fila de Impressão", "LimparFilaImpressao", "", "1.117"),
    C("", UTI "Backup", "Backup", "", "2.108"),
    C("", UTI "Backup imagens", "BackupImagens", "", "2.108"),
    C("Exportar1", UTI "Exportar Caixa", "ExportarCaixa", "", "2.113"),
    C("", UTI "Exportar Estoque", "ExportarEstoque", "", "2.113"),
    C("", UTI "Executar SQL", "ExecutarSql", "", "2.116"),
    C("", UTI "Alterar Layout", "AlterarLayout", "", "1.108"),
    C("", UTI "Baixar Correções da Versão Atual", "BaixarCorrecoes", "", "2.141"),
    C("", UTI "Verificar Banco de Dados", "VerificarBancoDados", "", "2.141"),
    R(UTI "Iniciar Suporte Remoto|Ammyy", "Ammyy"),
    R(UTI "Iniciar Suporte Remoto|Team Viewer", "TeamViewer"),
    R(UTI "Iniciar Suporte Remoto|Show My Pc", "ShowMyPc"),
    R(UTI "Iniciar Suporte Remoto|VNC", "VNC"),
    C("", UTI "Documentos Cupom Fiscal|Redução Z", "ReducaoZ", "", "0.3"),
    C("", UTI "Documentos Cupom Fiscal|Cancelar Último Cupom Fiscal", "CancelarUltimoCupom", "", "2.114"),
    D(UTI "Relatório Log", "TRelLog", "0.14"),
    Sub("OutrosUtilitriosAvanados1", UTI "Outros Utilitários"),
    C("", OUT "Cadastros Padrões|Cadastrar Itens Defaults", "CadastrarItensPadrao", "", "2.112"),
    C("", OUT "Cadastros Padrões|Importar Plano de Contas", "ImportarPlanoContas", "", "2.114"),
    C("", OUT "Corrigir Arredondamentos", "CorrigirArredondamentos", "", "2.141"),
    C("", OUT "Rotinas Específicas|Tamberu|Imprime Venda FTP", "ImprimeVendaFtp", "", "2.113"),
    C("", OUT "Rotinas Específicas|Brisovald|Exportar Cadastros", "ExportarCadastros", "", "2.113"),
    C("", OUT "Rotinas Específicas|Brisovald|Importar Cadastros", "ImportarCadastros", "", "2.113"),
    C("", OUT "Rotinas Específicas|Brisovald|Exportar Movimentação", "ExportarMovimentacao", "", "2.113"),
    C("", OUT "Rotinas Específicas|Brisovald|Importar Movimentação", "ImportarMovimentacao", "", "2.113"),
    D(OUT "Rotinas Específicas|Velínto Alimentos|Lançar Cortes", "TmovGerReqMatTra", "0.17"),
    C("", OUT "Rotinas Específicas|Velínto Alimentos|Exporta Balança", "ExportaBalanca", "", "2.114"),
    D(OUT "Rotinas Específicas|Brenval's Joias|Alterar Valor de venda e Custo dos Produtos.", "TmovAltValVen", "0.5"),
    C("", OUT "Rotinas Específicas|Pomaruk|Importar Reserva", "ImportarReserva", "", "2.113"),
    MK(OUT "Alterar Banco de Dados|Alterar/Criar/Excluir Campo", "TmovCriCam", "movCriCam", "1.105"),
    C("", OUT "Alterar Banco de Dados|Nova Ordem no Cadastro", "NovaOrdemCadastro", "", "2.141"),
    C("", OUT "Alterar Banco de Dados|Iniciar uso do Novo Incrementador", "NovoIncrementador", "", "2.141"),
    C("", OUT "Alterar Banco de Dados|Mover Banco de Dados", "MoverBancoDados", "", "2.102"),
    C("", OUT "Importação de Venda|Configurar para Importar", "ConfigurarImportacaoVenda", "", "2.113"),
    C("", OUT "Importação de Venda|Remover Configuração de Importação", "RemoverImportacaoVenda", "", "2.113"),
    C("", OUT "Importação de Venda|Reenviar Venda", "ReenviarVenda", "", "2.113"),
    C("", OUT "Importar Extrato TXT", "ImportarExtratoTxt", "", "2.114"),
    {"", OUT "Iniciar Explorer", "", A::Comando, "IniciarExplorer", "", "", Oculto, "", "", "", ""},
    C("", OUT "Corrigir Ref. Repetidas", "CorrigirRefRepetidas", "", "2.141"),
    C("", OUT "Atualizar para Nova Versão", "AtualizarVersao", "", "2.109"),
    R(OUT "Baixar/Executar LogMeIn", "LogMeIn"),
    C("", OUT "Exportar tabela", "ExportarTabela", "", "2.113"),
    C("", OUT "Reenviar Caixa", "ReenviarCaixa", "", "2.113"),
    C("", OUT "Fechar Todos Terminais", "FecharTerminais", "", "2.107"),
    C("", OUT "Configurar Teclado", "ConfigurarTeclado", "", "2.114"),
    C("", OUT "Limpar Cache da Internet", "LimparCacheInternet", "", "2.109"),
    C("", OUT "Opções da Internet", "OpcoesInternet", "", "2.109"),

    C("Sair1", "&Sair", "Sair", "", "2.101"),
};

const DicaMenuPrincipal Dicas[] = {
    {"C&onfigurações", "Altera as configurações pessoais do usuário"},
    {CFG "&Senha", "Permite alteração da senha do usuário"},
    {CFG "&Agenda", "Visualização e inserção de novas mensagens"},
    {CFG "&Agenda|&Visualizar", "Visualiza as mensagens do dia"},
    {CFG "&Agenda|&Programação", "Cadastra novas mensagens"},
    {CFG "&Usuários", "Cadastramento de usuários, alteração de permissões"},
    {"&Cadastros", "Cadastros gerais"},
    {CAD "&Clientes", "Cadastro de Clientes"},
    {CAD "&Fornecedores", "Cadastro de Fornecedores"},
    {CAD "C&onta Corrente", "Cadastro de Contas Corrente"},
    {CAD "Outros Cadastros (Tipos)", "Cadastro de tipos de débitos e créditos"},
    {TIP "&Banco", "Cadastro de Bancos"},
    {TIP "C&onta Corrente", "Cadastro de Tipos de Débitos e Créditos em Conta Corrente"},
    {TIP "&Pagamentos", "Cadastro de Tipos de Débitos e Créditos de Pagamentos"},
    {TIP "&Recebimento", "Cadastro de Tipos de Débitos e Créditos de Recebimentos"},
    {COM "Alterar Valores Merc./Ins.", "Alterar Valores das Mercadorias e Insumos"},
    {"&Financeiro", "Movimentos e manutenção de contas correntes, contas a pagar a receber ..."},
    {FIN "Extrato de Conta Corrente (Movimentação &Bancária)", "Lançamentos referentes a banco"},
    {FIN "Despesas (Contas a &Pagar)", "Lançamentos, pagamentos... de Contas a Pagar"},
    {FIN "Receitas (Contas a &Receber)", "Lançamentos, recebimentos... de Contas a Receber"},
    {FIN "Re&latórios", "Relatórios referentes as posições financeiras"},
    {FRL "Conta Corrente", "Posição financeira das contas corrente"},
    {"&Utilitários", "Ferramentas Auxiliares"},
    {UTI "Informação Comerc. Cliente", "Informação Comercial de Cliente"},
    {UTI "Trocar de empresa", "Pressione F8 para trocar de empresa"},
    {UTI "&Calculadora", "Pressione F11 para acioná-la em todo o programa"},
    {UTI "Ca&lendário", "Pressione F12 para acioná-lo em todo o programa"},
    {OUT "Fechar Todos Terminais", "Fecha Todos Terminais para Manutenção."},
    {"&Sair", "Sai do Sistema"},
};
// clang-format on
}  // namespace

std::span<const ItemMenuPrincipal> ItensMenuPrincipal() { return Itens; }
std::span<const DicaMenuPrincipal> DicasMenuPrincipal() { return Dicas; }
