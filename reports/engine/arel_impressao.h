#pragma once
// Printing a wizard report in text form: the page header, one line or one
// record card per row, group results and separators, page breaks and the
// end of the report.
//
// The print runs on a worker thread (tImpRel) that opens its own
// connection, its own copy of the report's query and its own reads of the
// main table; everything it needs from the wizard's widgets is taken on the
// main thread first (PedidoImpressaoAssistente).  The output is opened and
// closed on the main thread; the worker only writes to it.  Progress and the
// end reach the wizard through queued signals, and cancelling is an atomic
// flag.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QThread>
#include <array>
#include <atomic>
#include <functional>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "reports/engine/arel_form.h"

class QIODevice;

// One result row of a group.
struct tFuncoes {
  QString Campo;       // the field's name
  QString funcao;      // "Soma", "Média", "Mínimo", "Máximo" or "Conta"
  QString NomeCampo;   // table part, "_", field; empty: the row is not used
  QString maximo, minimo;
  Decimal soma;
  int conta = 0;
};

struct tGrupos {
  int Separador = 0;   // 0 none, 1 blank line, 2 line of "=", 3 new page
  std::array<QString, 4> NomeCampo;
  QString VlrAtual;
  std::array<tFuncoes, 6> funcao;
  bool Agregado = false;
};

// A query field as the print lays it out.
struct tReg {
  QString DisplayLabel, DisplayFormat, DisplayText, Campo;
  bool visible = false;
  int size = 0;
  TFieldType DataType = TFieldType::ftUnknown;
};

// A field of the wizard's query, to be declared again on the worker's copy.
struct CampoDeclarado {
  QString nome, componente, rotulo;
  TFieldType tipo = TFieldType::ftUnknown;
  int size = 0;
  bool calculado = false, visivel = false;
};

// Where the description of a code is looked for: a related table and its key.
struct RelacaoCodigo {
  QString tabela, chave;
};

// A condition asked for at print time, as the page header writes it.
struct ParametroImpressao {
  QString rotulo, id, operador, valor1, valor2;
  std::vector<RelacaoCodigo> relacoes;
};

struct PedidoImpressaoAssistente {
  ParametrosConexao conexao;
  QString tabela, vNomTab;
  QStringList sql;
  std::vector<CampoDeclarado> campos;
  std::array<tCampos, 256> camposConsulta;
  QStringList impressos;   // the printed entries, in order
  std::vector<tGrupos> grupos;
  std::vector<ParametroImpressao> parametros;
  int TipoRelatorio = 0, TipoCabecalhoFicha = 0, SeparadorCadastro = 0, LinhasFicha = 0, EntreLinhasFicha = 0;
  QString ConfigCabecalhoFicha, CabecalhoFicha, TiraConfigCabecalhoFicha;
  QStringList rodapeFicha;
  bool EjectFinal = false;
  // A customer report whose "SomarVenda" parameter is on prints each
  // customer's purchase history under the record.
  bool SomarVenda = false;
  QString titulo, relatorio, tituloPrograma, empresa;
  QDateTime agora;
  int vNumCol = 0, vNumLin = 0;
  // Called on the worker after each record with the page reached; true
  // stops the print there as "Cancelar" does.
  std::function<bool(int pagina)> aposRegistro;
};

// The print itself, on whatever thread calls Executar: the query is the
// caller's (opened here), written to F.  Failures are raised.
class ImpressaoAssistente {
public:
  ImpressaoAssistente(const PedidoImpressaoAssistente& pedido, TDataSet& consulta, Tabela& principal,
                      QIODevice& F, const std::atomic<bool>& parar);
  std::function<void(int)> AoDefinirMaximo, AoAvancar;
  void Executar();
  const std::vector<tReg>& Layout() const { return reg_; }

private:
  void PrepararLayout();
  void AjustarImpressoDe(tReg& r, TField& f, const QString& entrada);
  void AjustarLargura(tReg& r);
  void Texto(int col, int lin, const QString& t);
  void ProximaLinha();
  void AvancarLinhas(int n);
  void ImprimeCabecalho();
  void ImprimeParametros();
  void ImprimeTitulos();
  void ImprimeCabecalhoFicha(bool aposCabecalho);
  void TextosDaLinha();
  void EscreveRegistro();
  void QuebraSeNecessario(bool& quebrou, int largura);
  void SeparaCadastro();
  void SeparaGrupo();
  bool AcumulaGrupo();
  void CalcularGrupo(tGrupos& g, bool primeiro);
  void ResultadoGrupo(const tFuncoes& f);
  QString ChaveGrupo(const tGrupos& g) const;
  QString BuscarValorParaCodigo(const ParametroImpressao& p, const QString& valor) const;
  TField* CampoDoNome(const QString& nome) const;
  bool Lista() const { return pedido_.TipoRelatorio == 0; }
  bool Ficha() const { return pedido_.TipoRelatorio == 1; }
  void Avancar();
  void ImprimeHistoricoCompras();

  const PedidoImpressaoAssistente& pedido_;
  TDataSet& q_;
  Tabela& principal_;
  QIODevice& F_;
  const std::atomic<bool>& parar_;
  std::vector<tReg> reg_;
  std::vector<tGrupos> grupos_;
  int vLinRegistro_ = 0, vPulLinReg_ = 0, vLinIniReg_ = 0;
  int posicao_ = 0;
  bool cabecalhoAcabouDeSair_ = false;
  QString clienteHistorico_;
};

// The worker thread of a wizard print.  It owns nothing of the main
// thread: a connection of its own with the request's parameters.
class tImpRel : public QThread {
  Q_OBJECT
public:
  tImpRel(PedidoImpressaoAssistente pedido, QIODevice& F, QObject* dono = nullptr);
  std::atomic<bool> Parar{false};
  // The failure's message when the run failed (read after it ended).
  QString Erro() const { return erro_; }

signals:
  void maximo(int n);
  void avancou(int posicao);

protected:
  void run() override;

private:
  PedidoImpressaoAssistente pedido_;
  QIODevice& F_;
  QString erro_;
};

// The calculated fields of a wizard query row: columns of the main table
// read by the row's key, and the report's own expressions.
struct ChaveTabelaPrincipal {
  QString IndicePrimario;
  QStringList campos;   // table part "_" field, per key field
};
void CalcularCamposAssistente(TDataSet& ds, Tabela& principal, const std::array<tCampos, 256>& campos,
                              const ChaveTabelaPrincipal& chave, bool& desligados);
QString RncCampos(const std::array<tCampos, 256>& campos, const QString& Nome);
QString RncoCampos(const std::array<tCampos, 256>& campos, const QString& Nome);
QString CalcularExpressaoAssistente(TDataSet& ds, const std::array<tCampos, 256>& campos, const QString& expressao);
// The key of the main table: its first index, each field prefixed with the
// table's name and "_".
ChaveTabelaPrincipal ChaveDaTabela(const Tabela& t, const QString& vNomTab);
