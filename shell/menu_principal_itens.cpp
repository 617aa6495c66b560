#include "shell/menu_principal_itens.h"

namespace {
using A = Abertura;

constexpr ItemMenuPrincipal Sub(const char* nome, const char* caminho, unsigned marcas = 0) {
  return {nome, caminho, "", A::Submenu, "", "", "", marcas, "", "", ""};
}
constexpr ItemMenuPrincipal D(const char* caminho, const char* classe, const char* atalho = "", unsigned marcas = 0) {
  return {"", caminho, atalho, A::Despachante, classe, "", "", marcas, "", "", ""};
}
// Through the dispatcher after the access key of the row.
constexpr ItemMenuPrincipal DK(const char* caminho, const char* classe, const char* chave) {
  return {"", caminho, "", A::Despachante, classe, chave, "", 0, "", "", ""};
}
constexpr ItemMenuPrincipal M(const char* caminho, const char* classe, const char* campos = "", unsigned marcas = 0) {
  return {"", caminho, "", A::Modal, classe, "", "", marcas, campos, "", ""};
}
constexpr ItemMenuPrincipal MK(const char* caminho, const char* classe, const char* chave, const char* campos = "",
                               unsigned marcas = 0) {
  return {"", caminho, "", A::ModalChave, classe, chave, "", marcas, campos, "", ""};
}
constexpr ItemMenuPrincipal MA(const char* caminho, const char* classe, const char* direito, const char* recusa,
                               const char* campos = "") {
  return {"", caminho, "", A::ModalArea, classe, direito, recusa, 0, campos, "", ""};
}
constexpr ItemMenuPrincipal W(const char* caminho, const char* classe, const char* chave, const char* campos = "") {
  return {"", caminho, "", A::Janela, classe, chave, "", 0, campos, "", ""};
}
constexpr ItemMenuPrincipal C(const char* nome, const char* caminho, const char* comando, const char* atalho = "") {
  return {nome, caminho, atalho, A::Comando, comando, "", "", 0, "", "", ""};
}
// A remote-support program, by its key in the configuration.
constexpr ItemMenuPrincipal R(const char* caminho, const char* chave) {
  return {"", caminho, "", A::Comando, "SuporteRemoto", chave, "", 0, "", "", ""};
}
constexpr ItemMenuPrincipal N(const char* caminho) {
  return {"", caminho, "", A::Nada, "", "", "", Oculto, "", "", ""};
}
// The component name other code finds the row by.
constexpr ItemMenuPrincipal Nome(const char* nome, ItemMenuPrincipal i) {
  i.nome = nome;
  return i;
}
constexpr ItemMenuPrincipal Sep(const char* nome, const char* caminho) {
  return {nome, caminho, "", A::Separador, "", "", "", 0, "", "", ""};
}
// The row shows only while the dictionary declares these tables.
constexpr ItemMenuPrincipal Tabelas(const char* tabelas, ItemMenuPrincipal i) {
  i.tabelas = tabelas;
  return i;
}
// The row opens a register, whose standard rights the start-up seeds.
constexpr ItemMenuPrincipal Cad(ItemMenuPrincipal i) {
  i.marcas |= Cadastro;
  return i;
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
    C("Senha1", CFG "&Senha", "TrocarSenha"),
    Sub("Agenda1", CFG "&Agenda", Oculto),
    N(CFG "&Agenda|&Visualizar"),
    N(CFG "&Agenda|&Programação"),
    {"Usurios1", CFG "&Usuários", "", A::Comando, "Usuarios", "", "", Cadastro, "", "", ""},
    C("Inserir1", CFG "Atalhos|Criar", "CriarAtalho"),
    C("ExcluirAtalhos1", CFG "Atalhos|Excluir", "ExcluirAtalho"),
    C("", CFG "Opções", "Opcoes"),
    Sep("N13", CFG "-"),
    Sub("Duplicata1", CFG "Duplicata"),
    MA(CFG "Duplicata|Posições", "tGetConImp", "CadRec.ConImpDup", "Não pode Configurar", "ArqCon=\\ini\\ImpDup.ini"),
    C("", CFG "Duplicata|Impressão", "ImpressaoDuplicata"),
    Sub("ConNotFis", CFG "Nota Fiscal"),
    MA(CFG "Nota Fiscal|Posições", "tGetConImp", "CadNotFis.ConNotFis", "Não pode Configurar", "ArqCon=\\ini\\ImpNF.ini"),
    C("", CFG "Nota Fiscal|Impressão", "ImpressaoNotaFiscal"),
    Nome("miConOrc", M(CFG "Orçamento", "tGetConImp", "ArqCon=\\ini\\ImpPedSa.ini")),
    C("", CFG "Importar", "Importar"),
    C("", CFG "Importar Estoque", "ImportarEstoque"),
    C("", CFG "Importar Caixa via Internet", "ImportarCaixaInternet"),
    {"", CFG "Cadastrar Novo Cliente", "", A::Modal, "TcadCliNov", "", "", Oculto, "", "", ""},

    Sub("Cadastros", "&Cadastros"),
    D(CAD "&Clientes", "tcadCliGen", "Ctrl+C"),
    D(CAD "&Fornecedores", "tcadFor", "Ctrl+F"),
    Nome("Vendedor1", D(CAD "F&uncionário/Vendedor", "tcadVen")),
    Sep("SepHot1", CAD "-"),
    Tabelas("apa", C("Apa", CAD "Apartamento", "TabelaGenerica")),
    Tabelas("tipapa", C("TipApa", CAD "Tipos de Apartamento", "TabelaGenerica")),
    C("PadPar", CAD "Padrão de Parcelas", "TabelaGenerica"),
    Sep("N10", CAD "-"),
    MK(CAD "Insumos", "tcadMer", "cadInsumo", "MerIns=I;Caption=Cadastro de Insumos"),
    {"Mercadoria1", CAD "Produtos", "Ctrl+P", A::ModalChave, "tcadMer", "cadMer", "", 0, "MerIns=M;Caption=Cadastro de Produtos", "", ""},
    Cad(M(CAD "Impostos/Taxas/Despesas", "tCadImpTax")),
    Cad(D(CAD "Unidade de Medida", "tcadUniMed")),
    D(CAD "C&onta Corrente", "tcadCC"),
    D(CAD "Terminal Caixa", "tcadCai"),
    Sub("Tipos1", CAD "Outros Cadastros (Tipos)"),
    D(TIP "&Banco", "tcadBan"),
    D(TIP "C&onta Corrente", "tcadTipCC"),
    D(TIP "Tipo de Terminal Caixa", "tcadTipCai"),
    D(TIP "C&ategoria", "tcadCat"),
    Nome("Insumos2", D(TIP "Seção de Mercadorias/Insumos", "tcadTipIns")),
    M(TIP "&Pagamentos", "tcadTipPag", "", Oculto),
    M(TIP "&Recebimento", "tcadTipRec", "", Oculto),
    Cad(D(TIP "Região das Cidades", "tcadReg")),
    Cad(D(TIP "Acessórios das Mercadorias", "tcadAceMer")),
    Cad(D(TIP "Relacionamento Mercadorias x Acessórios", "tcadMerAce")),
    Tabelas("mercador,Pat,ProPat,ProSecMer", Cad(D(TIP "Patrimônio", "tCadPat"))),
    Sep("N3", CAD "-"),
    Nome("PlaCon", MK(CAD "Plano de Contas", "tcadPlaCon", "CadPlaCon")),
    MK(CAD "Centro de Custo", "tcadCenCus", "CadCenCus"),
    M(CAD "Condições de Pagamento", "tcadConPag"),
    Sep("SepImoveis", CAD "-"),
    Tabelas("contrato", D(CAD "Clientes Imobiliária", "tcadCli")),
    Tabelas("imovel", Nome("CadImoveis", D(CAD "Imóveis", "tCadImo"))),
    Tabelas("loteamen", C("loteamen", CAD "Loteamentos", "TabelaGenerica")),
    Tabelas("TabPreImo", C("TabPreImo", CAD "Tabela de Preços dos Loteamentos", "TabelaGenerica")),
    Tabelas("tipcomimo", C("tipcomimo", CAD "Tipos de Cômodo", "TabelaGenerica")),
    Tabelas("parcomimo", C("parcomimo", CAD "Partes dos Cômodos", "TabelaGenerica")),
    Tabelas("comimo", C("comimo", CAD "Cômodos dos Imóveis", "TabelaGenerica")),
    Tabelas("visimo", C("visimo", CAD "Vistoria dos Imóveis", "TabelaGenerica")),
    Sep("SepProducao", CAD "-"),
    Sub("CadProducao", CAD "Produção"),
    D(CAD "Produção|Máquinas", "tCadMaq"),
    Cad(M(CAD "Produção|Detalhes das Mercadorias", "tcadDetMer")),
    Sep("SepAcademia", CAD "-"),
    Sub("Academia", CAD "Academia/Escola"),
    D(CAD "Academia/Escola|Turmas", "TcadTur"),
    Tabelas("modalida", C("Modalida", CAD "Academia/Escola|Modalidades/Cursos", "TabelaGenerica")),
    D(CAD "Guia de Atendimento", "tcadGuiAte"),
    D(CAD "Solicitações de Exames", "tcadSolExa"),
    Cad(M(CAD "Faturamento|Tributação do ICMS (Situação Trib.)", "tcadTriIcm")),
    Cad(M(CAD "Faturamento|Código Fiscal da Operação e Prestação de Serviço (CFOP)", "tcadCFO")),

    Sub("Vendas1", "Co&mercial"),
    Nome("Orcamento1", Gemeo(D(COM "Vendas", "tcadPedSai", "Ctrl+V", Portao | Estoque), "NfeNew", "tcadPedSaiNew")),
    D(COM "Disque Venda", "TMovDisVen", "", Desabilitado),
    Nome("VendaMesa1", D(COM "Venda Mesa", "TMovVenRes")),
    {"", COM "Movimento Consignado (Entrada/Saída)", "Ctrl+S", A::ModalChave, "tcadVenCon", "cadVenCon", "", Portao | Estoque, "VenCon=1", "", ""},
    {"", COM "Acerto de Consignado (Fecha Movimento)", "Ctrl+Shift+S", A::ModalChave, "tmovVenCon", "movVenCon", "", Portao, "VenCon=1", "", ""},
    D(COM "Orçamento", "tcadOrc"),
    Cad(D(COM "Trocas e Devoluções", "tcadTroDev", "Ctrl+T", Portao | Estoque)),
    D(COM "Ordem de Serviço", "tcadOrdSer", "Ctrl+O"),
    D(COM "Pedido", "tcadPed"),
    Nome("ConsignaoVendas1", M(COM "Consignação de Vendas", "tMovConPed")),
    N(COM "Nova tela de vendas para teste"),
    MK(COM "Consignação de Fornecedor", "tcadVenCon", "cadVenCon", "VenCon=0", Portao | Estoque),
    MK(COM "Acerto de Consignado de Fornecedor (Fecha Movimento)", "tmovVenCon", "movVenCon", "VenCon=0", Portao),
    MK(COM "Requisição de Compra", "tcadCot", "MovReqCom"),
    D(COM "Cotação", "TMovCot"),
    D(COM "Ordem de Compra", "tCadOrdCom"),
    D(COM "Compras", "tcadPedEnt", "", Portao | Estoque),
    M(COM "Compra por Representante", "TMovComRep"),
    D(COM "Devolução de Compras", "tcadDevCom", "", Portao),
    D(COM "Requisição de Materiais", "tcadReqMat", "", Portao | Estoque),
    Sub("", COM "Devoluções apagar tudo e suas referencias em 06/2006", Oculto),
    MA(COM "Devoluções apagar tudo e suas referencias em 06/2006|Mercadoria Vendida", "tMovDevIteVen", "CadPedSai.DevIte", "Sem permissão"),
    M(COM "Caixa", "tMovCai"),
    D(COM "Alterar Valores Merc./Ins.", "tmovValMer"),
    D(COM "Tabela de Preço", "TcadTabPre"),
    D(COM "Balanço", "TmovBal"),
    D(COM "Diferenças de Estoque", "tcadDifEst"),
    Sub("Relatrios2", COM "&Relatórios"),
    Sub("Romaneio1", CRL "&Romaneio"),
    M(CRL "&Romaneio|&Pedidos", "TRelPed"),
    Tabelas("pedsai.rom", C("", CRL "&Romaneio|&Listar Romaneio", "ListarRomaneio")),
    Tabelas("pedsai.rom", C("", CRL "&Romaneio|Acompanhamento", "Acompanhamento")),
    Nome("mRelComIns", D(CRL "Compra de Insumos", "tRelComIns")),
    M(CRL "Etiquetas de Mercadorias", "tRelEtiMer"),
    M(CRL "Etiquetas de Volumes", "tRelEtiCar", "TipMov=2"),
    D(CRL "Etiqueta de Cliente", "TRelCliIna"),
    D(CRL "Pedido", "TRelPed"),
    D(CRL "Itens Pedidos", "trelIteVen"),
    D(CRL "Vendas", "tRelPedSai"),
    {"VendasporConvnio1", CRL "Vendas por Convênio", "", A::Comando, "VendasPorConvenio", "", "", 0, "", "", ""},
    D(CRL "Itens Vendidos", "trelIteVen"),
    D(CRL "Itens Vendidos por Vendedor", "trelIteVenVen"),
    D(CRL "Itens Vendidos por Cliente", "TRelIteVenCli"),
    D(CRL "Estatística de Itens Vendidos", "TRelEstIteVen"),
    D(CRL "Venda x Movimentação de Estoque", "tRelVenMovEst"),
    D(CRL "Estoque", "trelMer"),
    N(CRL "Estoque nas Filiais"),
    D(CRL "Movimentação de Mercadoria", "trelMovMer"),
    D(CRL "Balanço", "tRelConBal"),
    D(CRL "Diferença do Balanço", "tRelDifBal"),
    D(CRL "Gerencial de Estoque", "trelGerEst"),
    D(CRL "Histórico de Movimentação do Cliente", "TRelHisMovCli"),
    D(CRL "Clientes por Movimentação", "TRelCliIna"),
    MK(CRL "Cliente Consignado", "TRelCliCon", "movVenCon", "VenCon=1"),
    D(CRL "Eficiência do Consignado", "TRelEfiVenCon"),
    D(CRL "Itens Cotação", "TRelIteCot"),
    D(CRL "Histórico dos itens da cotação", "TRelHisIteCot"),
    D(CRL "Necessidade de Compras", "TRelNecCom"),
    D(CRL "Ordem de Compra", "TRelOrdCom"),
    D(CRL "Itens da Ordem de Compra", "trelIteOrdCom"),
    D(CRL "Compras", "trelPedEnt"),
    D(CRL "Itens Comprados", "trelIteCom"),
    D(CRL "Devolução de Compras", "trelDevCom"),
    MK(CRL "Consignado de Fornecedor", "TRelCliCon", "movVenCon", "VenCon=0"),
    D(CRL "Requisição de Materiais", "tRelReqMat"),
    D(CRL "Itens da Requisição de Materiais", "tRelIteReqMat"),
    D(CRL "Orçamento", "TRelOrc"),
    D(CRL "Resumo Loja de Atacado", "TRelResAta"),
    D(CRL "Cheques das Vendas", "trelChePedS"),
    D(CRL "Recados", "trelRecado"),
    D(CRL "Romaneio", "trelRom"),
    D(CRL "Ordem de Serviço", "TRelOrdSer"),
    Tabelas("agenda,iteage,mercador,cliente", D(CRL "Agendamentos", "TRelAge")),

    Sub("Faturamento", "Fa&turamento"),
    Gemeo(W(FAT "Emitir Nota Fiscal", "tCadNotFis", "CadNotFis", "ProTer=P"), "NfeNew", "tCadNotFisNew"),
    W(FAT "Lançar Nota Fiscal Recebida", "tCadNotFis", "CadNotFis", "ProTer=T"),
    W(FAT "Manifesto de Documentos Fiscais Eletrônico - MDF-e", "tCadManDocFisEle", "CadManDocFisEle"),
    D(FAT "Enviar Email NFE", "TformEnvEmailNFE"),
    DK(FAT "Sintegra", "Trel_nota", "rel_nota"),
    Sub("CadFat2", FAT "Configuração"),
    C("", FAT "Configuração|Dados NF-e/NFS-e/NFC-e", "DadosDocumentosFiscais"),
    C("", FAT "Configuração|Alíquota de Aproveitamento de ICMS", "AliquotaAproveitamentoIcms"),
    Tabelas("estado,PesVolObr", M(FAT "Configuração|Estados com Peso e Volume Obrigatório", "TCadPesVol")),
    D(FAT "Relatórios|Nota Fiscal", "TRelNotFis"),
    D(FAT "Relatórios|Itens da Nota Fiscal", "TRelIteNotFis"),

    Sub("MenFis", "Fiscal"),
    DK(FIS "Sintegra", "Trel_nota", "rel_nota"),
    MK(FIS "Sped Fiscal - EFD PIS/COFINS", "TMovPisCof", "MovPisCof"),
    MK(FIS "Sped Fiscal - ICMS/IPI", "TMovIcmIpi", "MovIcmIpi"),
    MK(FIS "Nota Fiscal Paulista", "TNotFisPau", "NotFisPau"),

    Sub("Financeiro1", "&Financeiro"),
    {"", FIN "Extrato de Conta Corrente (Movimentação &Bancária)", "Ctrl+B", A::ModalChave, "TmovBan", "MovBan", "", 0, "", "", ""},
    C("", FIN "Consultas|Sintético por Tipo", "SinteticoPorTipo"),
    {"", FIN "Despesas (Contas a &Pagar)", "Ctrl+D", A::ModalChave, "TCadPag", "cadpag", "", 0, "", "", ""},
    {"", FIN "Receitas (Contas a &Receber)", "Ctrl+R", A::ModalChave, "TcadRec", "cadrec", "", 0, "", "", ""},
    C("ReceberConta1", FIN "Receber Conta", "ReceberConta", "F9"),
    D(FIN "Receber Mesa", "TMovRecRes"),
    D(FIN "Receber Boletos", "tmovRecBol"),
    M(FIN "Indicar Cobrador", "TmovIndCob"),
    Tabelas("receber.obs,parrec.datpro,parrec.valblopro,cliente.datvenprimen,movplaco,placon",
            C("", FIN "Gerar Contas a Receber pelo Mês Base", "GerarReceberMesBase")),
    D(FIN "Importa Retorno", "TImpRet"),
    {"", FIN "Estorno de Duplicata Descontada", "", A::ModalArea, "TmovEstDupDev", "CadRec.Est", "Não pode estornar", 0, "", "", "", "cadrec"},
    Sep("miFinSepCom", FIN "-"),
    Nome("Comisses1", DK(FIN "Comissão &Vendedor", "tmovComVen2", "MovComVen")),
    Nome("miFinComPreSer", D(FIN "Comissão Prest.&Serviço", "tmovComPreSer")),
    D(FIN "Comissão Guia", "tmovComGui"),
    D(FIN "Cheques &Emitidos", "tCadCheEmi"),
    M(FIN "Imprimir Cheques Emitidos", "TMovImpChe"),
    D(FIN "Cheques Re&cebidos", "tCadCheRec"),
    D(FIN "&Depositar Cheques Recebidos", "tmovDepCheRec"),
    M(FIN "Cheques Devolvidos|Recebidos", "TmovCheDev", "eDat=MesAtual"),
    C("", FIN "Cheques Devolvidos|Emitidos", "EmDesenvolvimento"),
    DK(FIN "Comissão Vendedor 3", "tmovComVen3", "MovComVen"),
    Sub("Relatrios1", FIN "Re&latórios"),
    D(FRL "Movimentação Bancária", "TRelCc"),
    D(FRL "Lançamentos em Conta Corrente", "TRelLanCc"),
    D(FRL "Fluxo de Caixa", "TRelFluCai"),
    D(FRL "Livro Caixa", "tRelLivCai"),
    D(FRL "Demonstrativo Bancário", "TRelDemBan"),
    D(FRL "Cheques Devolvidos", "TRelCheDev"),
    D(FRL "Cheques Recebidos", "TRelCheRec"),
    D(FRL "Cheques Emitidos", "TRelCheEmi"),
    D(FRL "Plano de Contas", "TRelPlaCon"),
    D(FRL "Contas a Receber", "TRelConRec"),
    D(FRL "Bloquetos Alterados", "TRelBloAlt"),
    D(FRL "DRE", "TrelDemResExe"),
    D(FRL "Comissão pelo Financeiro", "trelComDatRec"),
    D(FRL "Extrato de Vendedor", "TRelExtVen"),
    D(FRL "Clientes por Mês Base", "TRelCliMesBas"),
    D(FRL "Conta Corrente", "TRelConCor"),
    D(FRL "Adiantamentos Pendentes - Fornecedores", "TRelAdiPen"),
    D(FRL "Adiantamentos Pendentes - Clientes", "TRelAdiPenRec"),
    D(FRL "Cartão", "TRelCar"),

    Sub("Producao", "&Produção"),
    D(PRO "Ordem de Produção pelas Vendas", "tmovGerPro"),
    M(PRO "Ordem de Corte por Referência", "tmovOrdCor"),
    D(PRO "Transferências", "tcadTraPro"),
    D(PRO "Leitura de Etiquetas de Produção por Funcionário", "TmovLeiEtiProFun"),
    D(PRO "Leitura de Etiquetas de Produção", "TmovLeiEtiPro"),
    Cad(D(PRO "Leitura de Etiqueta (Eficiência do Operador)", "TmovLeiEtiEfiOpe")),
    D(PRO "Pedido de Produção", "tcadPedPro"),
    D(PRO "Fluxo de Produção", "trelFluPro"),
    M(PRO "Requisição de Materiais", "tcadReqMat"),
    M(PRO "Requisição de Compra", "TmovReqCom"),
    D(PRO "Planejamento da Produção", "TmovPlaVen", "", Oculto),
    D(PRO "Locação de Máquinas", "tmovLocMaq"),
    D(PRO "Agenda de Máquinas", "tmovAgeMaq", "", Oculto),
    D(PRO "Manutenção de Máquinas", "tmovManMaq"),
    D(PRO "Reserva de Mercadoria", "tcadResMer"),
    D(PRO "Composição das Mercadorias", "TMovComMer"),
    Sub("Relatrios6", PRO "Relatórios"),
    D(PRL "Composição de Mercadorias", "TRelComMer"),
    D(PRL "Mercadorias Dependentes", "TRelMerDep"),
    D(PRL "Tempo de Fabricação", "TRelTemFab"),
    D(PRL "Criação de Produtos", "TRelCriMer"),
    W(PRL "Mercadorias em Produção", "trelMer", "", "vRelPro=1;cbVisEst.Visible=1"),
    D(PRL "Reserva por Produção", "TRelResPro"),
    D(PRL "Situação da Ordem de Produção", "trelSitOrdPro"),
    D(PRL "Produção por Centro de Custo", "tRelProCen"),
    Tabelas("colmer,mercador.codcolmer", D(PRL "Quadro Geral da Produção", "TrelQuaGerPro")),
    D(PRL "Produção por Lote", "trelProLot"),
    D(PRL "Pagamento por Centro de Custo", "TRelPagCenCus"),
    D(PRL "Matéria Prima por Lote", "TRelMatPriLot"),
    D(PRL "Envio de Produção por Etapa", "TRelProEta"),
    D(PRL "Carteira de Pedidos", "trelCarPed"),
    D(PRL "Máquinas por Centro de Custo", "trelMaqCenCus"),
    D(PRL "Máquinas", "trelMaq"),
    D(PRL "Requisição de Materiais", "tRelReqMat"),
    D(PRL "Itens da Requisição de Materiais", "tRelIteReqMat"),
    D(PRL "Outros", "TRelIteReqMatOut"),
    M(PRL "Etiqueta de Funcionário", "tRelEtiMer", "vTipEti=2"),

    Sub("Hotel1", "&Hotel"),
    Nome("Reserva", MK(HOT "Encontrar Apartamento", "tCadAluApa", "CadAluApa", "NovoApa=-1")),
    Nome("AluApa", MK(HOT "Aluguel de Apartamento", "tCadAluApa", "CadAluApa", "NovoApa=0")),
    Nome("VenderProduto2", D(HOT "Vender Produto", "TmovVenMer", "F9")),

    Sub("Academia2", "&Academia/Escola"),
    C("", ACA "Gerar Mensalidades", "GerarMensalidades"),
    C("VenderProduto1", ACA "Vender Produto", "VenderProdutoAcademia", "F9"),
    C("", ACA "Estornos|Venda de Produto", "EstornarVendaProduto"),
    C("", ACA "Receber Mensalidade", "ReceberConta"),
    M(ACA "Relatórios|Alunos e Modalidades", "TRelCliMod"),
    M(ACA "Relatórios|Itens Vendidos", "TRelVenAca"),
    M(ACA "Relatórios|Itens Comprados", "TRelComAca"),
    M(ACA "Relatórios|Histórico", "trelHisAlu"),
    D(ACA "Relatórios|Frequência", "TRelFreTur"),
    D(ACA "Relatórios|Ocupação das Salas", "TgraOcuSal"),
    C("", ACA "Exportar para Internet", "ExportarInternet"),

    Sub("Utilitrios1", "&Utilitários"),
    C("ListadeMercadorias1", UTI "Lista de Mercadorias", "ListaMercadorias", "F10"),
    D(UTI "Informação Comerc. Cliente", "tRelInfComCli"),
    D(UTI "Custo Mercadoria", "TmovCusPro"),
    M(UTI "Visualizar Requisições", "TmovLib"),
    C("", UTI "Enviar Recado", "EnviarRecado"),
    C("", UTI "Trocar de empresa", "TrocarEmpresa", "F8"),
    C("", UTI "&Calculadora", "Calculadora", "F11"),
    C("", UTI "Ca&lendário", "Calendario", "F12"),
    C("", UTI "Limpar Fila de Impressão", "LimparFilaImpressao"),
    C("", UTI "Backup", "Backup"),
    C("", UTI "Backup imagens", "BackupImagens"),
    C("Exportar1", UTI "Exportar Caixa", "ExportarCaixa"),
    C("", UTI "Exportar Estoque", "ExportarEstoque"),
    C("", UTI "Executar SQL", "ExecutarSql"),
    C("", UTI "Alterar Layout", "AlterarLayout"),
    C("", UTI "Baixar Correções da Versão Atual", "BaixarCorrecoes"),
    C("", UTI "Verificar Banco de Dados", "VerificarBancoDados"),
    R(UTI "Iniciar Suporte Remoto|Ammyy", "Ammyy"),
    R(UTI "Iniciar Suporte Remoto|Team Viewer", "TeamViewer"),
    R(UTI "Iniciar Suporte Remoto|Show My Pc", "ShowMyPc"),
    R(UTI "Iniciar Suporte Remoto|VNC", "VNC"),
    C("", UTI "Documentos Cupom Fiscal|Redução Z", "ReducaoZ"),
    C("", UTI "Documentos Cupom Fiscal|Cancelar Último Cupom Fiscal", "CancelarUltimoCupom"),
    D(UTI "Relatório Log", "TRelLog"),
    Sub("OutrosUtilitriosAvanados1", UTI "Outros Utilitários"),
    C("", OUT "Cadastros Padrões|Cadastrar Itens Defaults", "CadastrarItensPadrao"),
    Tabelas("placon,movplaco", C("", OUT "Cadastros Padrões|Importar Plano de Contas", "ImportarPlanoContas")),
    C("", OUT "Corrigir Arredondamentos", "CorrigirArredondamentos"),
    C("", OUT "Rotinas Específicas|Tamberu|Imprime Venda FTP", "ImprimeVendaFtp"),
    C("Exportar2", OUT "Rotinas Específicas|Brisovald|Exportar Cadastros", "ExportarCadastros"),
    C("", OUT "Rotinas Específicas|Brisovald|Importar Cadastros", "ImportarCadastros"),
    C("", OUT "Rotinas Específicas|Brisovald|Exportar Movimentação", "ExportarMovimentacao"),
    C("", OUT "Rotinas Específicas|Brisovald|Importar Movimentação", "ImportarMovimentacao"),
    D(OUT "Rotinas Específicas|Velínto Alimentos|Lançar Cortes", "TmovGerReqMatTra"),
    Tabelas("mercador.expbal,mercador.quadiaval,mercador.codtar",
            C("", OUT "Rotinas Específicas|Velínto Alimentos|Exporta Balança", "ExportaBalanca")),
    C("", OUT "Rotinas Específicas|Brenval's Joias|Alterar Valor de venda e Custo dos Produtos.", "AlterarValoresPorPeso"),
    Tabelas("resmer,iteresmer,mercador.codext",
            C("", OUT "Rotinas Específicas|Pomaruk|Importar Reserva", "ImportarReserva")),
    MK(OUT "Alterar Banco de Dados|Alterar/Criar/Excluir Campo", "TmovCriCam", "movCriCam"),
    C("", OUT "Alterar Banco de Dados|Nova Ordem no Cadastro", "NovaOrdemCadastro"),
    C("", OUT "Alterar Banco de Dados|Iniciar uso do Novo Incrementador", "NovoIncrementador"),
    C("", OUT "Alterar Banco de Dados|Mover Banco de Dados", "MoverBancoDados"),
    C("IniciarImportao1", OUT "Importação de Venda|Configurar para Importar", "ConfigurarImportacaoVenda"),
    C("", OUT "Importação de Venda|Remover Configuração de Importação", "RemoverImportacaoVenda"),
    C("", OUT "Importação de Venda|Reenviar Venda", "ReenviarVenda"),
    Tabelas("pagar.obs,parpag.codlancc,chemi.datcon,movplaco,lancc,cc,forneced",
            C("", OUT "Importar Extrato TXT", "ImportarExtratoTxt")),
    {"", OUT "Iniciar Explorer", "", A::Comando, "IniciarExplorer", "", "", Oculto, "", "", ""},
    C("", OUT "Corrigir Ref. Repetidas", "CorrigirRefRepetidas"),
    C("", OUT "Atualizar para Nova Versão", "AtualizarVersao"),
    R(OUT "Baixar/Executar LogMeIn", "LogMeIn"),
    C("Exportar3", OUT "Exportar tabela", "ExportarTabela"),
    C("", OUT "Reenviar Caixa", "ReenviarCaixa"),
    C("", OUT "Fechar Todos Terminais", "FecharTerminais"),
    C("", OUT "Configurar Teclado", "ConfigurarTeclado"),
    C("", OUT "Limpar Cache da Internet", "LimparCacheInternet"),
    C("", OUT "Opções da Internet", "OpcoesInternet"),

    C("Sair1", "&Sair", "Sair"),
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
    {FRL "Movimentação Bancária", "Posição financeira das contas corrente"},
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
