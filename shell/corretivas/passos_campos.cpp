// Columns that later versions added to existing tables, declared one by one
// where the table is installed.
#include "shell/corretivas/passos_corretivos.h"

namespace {
struct CampoCorretivo {
  const char* tabela;
  const char* campo;
  const char* tipo;
  const char* rotulo = "";
  const char* descricao = "";
};

Resultado DeclararCampos(ContextoCorretivas& c, std::initializer_list<CampoCorretivo> campos) {
  for (const CampoCorretivo& f : campos)
    DeclararCampoCorretivo(c, QString::fromUtf8(f.tabela), QString::fromUtf8(f.campo), QString::fromUtf8(f.rotulo),
                           QString::fromUtf8(f.descricao), QString::fromUtf8(f.tipo));
  return Resultado::Feito;
}
}  // namespace

Resultado CamposCadastros(ContextoCorretivas& c) {
  return DeclararCampos(c, {{"forneced", "log", "char(40)"},
                            {"cliente", "datnas", "date"},
                            {"forneced", "num", "char(8)"},
                            {"ParRec", "ValTro", "numeric"},
                            {"ParRecRep", "ValTro", "numeric"},
                            {"Banco", "CreDeb", "char(16)", "Crédito Débito"}});
}

Resultado CampoNotaFiscalChave(ContextoCorretivas& c) {
  return DeclararCampos(c, {{"notfis", "CodNumChaAce", "char(9)", "Cod. Num. Chave. Acesso"}});
}

Resultado CamposCompras(ContextoCorretivas& c) {
  return DeclararCampos(
      c, {{"ItePedEn", "CodIteOrdCom", "integer"},
          {"PedEnt", "ValDesAdi", "numeric"},
          {"OrdCom", "NumPed", "char(10)", "Nº Pedido"},
          {"ReqMat", "CodReqMatDes", "integer", "Destino",
           "quando, automaticamente, uma requisição de saida gerou outra de entrada"},
          {"IteReqMa", "NumLot", "char(10)", "Lote"},
          {"IteOrdCom", "OrdEnc", "integer"}});
}

Resultado CamposProducao(ContextoCorretivas& c) {
  return DeclararCampos(c, {{"OpeProMe", "TemLot", "integer", "Tempo Lote"},
                            {"Transfer", "NumPedCli", "char(15)", "PedCliente"},
                            {"OpePro", "Val", "numeric", "Valor"}});
}

Resultado CamposDetalheOrdem(ContextoCorretivas& c) {
  return DeclararCampos(c, {{"DetOrdPro", "NumPecPil", "char(20)", "Número da Peça Piloto"},
                            {"DetOrdPro", "Obs", "char(90)", "Obs"}});
}

Resultado CamposReservaItens(ContextoCorretivas& c) {
  return DeclararCampos(c, {{"IteResMer", "ResEnc", "integer"}, {"IteResMer", "coditeresmer", "integer"}});
}

Resultado CampoHoraOrcamento(ContextoCorretivas& c) { return DeclararCampos(c, {{"Orc", "Hor", "time", "Hora"}}); }

Resultado CampoCnpjEmitente(ContextoCorretivas& c) {
  return DeclararCampos(c, {{"NotFis", "CgcEmi", "char(18)", "CNPJ Emitente"}});
}
