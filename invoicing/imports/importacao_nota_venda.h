#pragma once
// The steps of one sale import (importar_venda.h), shared by the files
// that hold them: the registers, the header, the items and the closing.
#include <QDate>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "business/impostos_item.h"
#include "business/resposta_venda.h"
#include "foundation/decimal.h"
#include "invoicing/imports/importar_venda.h"

class TDataSet;

// A refusal: the last-error text is already set, or it carries the box to
// show (shown once the import's transaction is rolled back).
struct RecusaImportacao {
  QString titulo, texto;
};

class ImportacaoNotaVenda {
public:
  ImportacaoNotaVenda(const FormularioImportacaoVenda& f, std::vector<LinhaRespostaVenda> linhas, QString codPed,
                      QString codCfo, QString natOpe, QString datSai, QString horSai);
  ~ImportacaoNotaVenda();
  // The new note's key, or 0.
  int Executar();

private:
  // Lines.
  bool LerLinha();
  const LinhaRespostaVenda* Atual() const;
  bool AtualE(std::initializer_list<const char*> chaves) const;
  [[noreturn]] static void Recusar(const QString& texto);
  [[noreturn]] static void RecusarComCaixa(const QString& titulo, const QString& texto);

  // Registers (importacao_venda_cadastros.cpp).
  bool SoLocaliza() const;
  void LerEmitente();
  void CidadeDoEmitente();
  void LinhaCidade();
  void RegraDirecaoCfop();
  void LinhaPais();
  bool LinhaParte();
  void PosicionarCidade(int cod);
  void PosicionarPais(int cod);
  void GravarCadastroImportado(const QString& tabela, const QString& cod,
                               const std::vector<std::pair<QString, QString>>& campos);
  void LinhasProdutos();

  // Header (importacao_venda_cabecalho.cpp).
  void GuardaUltimaNota();
  void FaturarVendasListadas();
  void Numerar();
  void NotaRecebida();
  void InserirCabecalho();
  void LinhaMovimento();
  void ValoresMovimento(const LinhaRespostaVenda& l);
  void GravarCabecalho();

  // Items (importacao_venda_itens.cpp).
  void LinhasItens();
  void Item();
  Decimal DescontoUnitario(const Decimal& valor) const;
  Decimal ImpostosDigitados(int item);
  void EstoqueFiscalItem(int codMer, const Decimal& qua);
  void LerProdutosDosItens();
  int GravarItem();
  void GravarMarcasDoItem(int item, const QString& cfo, const QString& codTriIcm);
  QVariant TributacaoDaClassificacao(const QString& claFis);
  std::optional<int> TipoMovimentoFiscal(const QString& cfo);

  // Closing (importacao_venda_fechamento.cpp).
  void GruposFinais();
  void Transporte();
  void Volumes();
  void Parcelas();
  void DespesasAdicionais();
  void Vinculos();
  void ValorBruto();

  int Corpo();

  const FormularioImportacaoVenda& f_;
  std::vector<LinhaRespostaVenda> linhas_;
  size_t proxima_ = 0;   // index of the next line to read
  QString codPed_, codCfo_, natOpe_, datSai_, horSai_;
  bool impSai_ = false;

  // The issuer (section "Emitente" of the company's NF-e settings).
  QString cidadeEmi_, ufEmi_, cnpjEmi_, crt_;
  // The rows the import stands on.
  struct CidadeNota {
    int cod = 0, codPai = 0;
    QString cid, uf;
  } cidade_;
  struct PaisNota {
    int cod = 0;
    QString pai;
  } pais_;
  struct ParteNota {
    int cod = 0, codCid = 0;
    QString raz, cgc, rua, fon, cep, bai, ins, insProRur, codTipCliFat;
    bool cepEmBranco = false;   // a CEP of blanks (an absent one is empty)
  } parte_;

  // The note as it is built.
  int c_ = 0, numero_ = 0, ent_ = 0;
  QString numNot_, datRec_, rom_;
  Decimal valBru_, valLiq_, valDes_, valOut_, valFre_, valSeg_, valCom_, totalItens_;
  QString sitFre_ = QStringLiteral("0"), obs_;
  QString tra_, endTra_, cgcTra_, insEstTra_, cidTra_, ufTra_;
  // The note's items as written, kept in memory: the tax routine's marks
  // (CFOP, ICMS situation) reach the database in one statement per item.
  std::unique_ptr<TDataSet> itens_;
  // The products of every item line, read in one query.
  std::unique_ptr<TDataSet> produtos_;
  // What every item would read again, read once per note: the tax register
  // and rules, the ICMS situation by classification, each CFOP's stock
  // kind and whether the products keep a fiscal stock.
  LeiturasImpostosPtr leituras_;
  std::optional<bool> temTriIcmCf_, temEstFis_;
  std::map<QString, QVariant> triIcmCf_;
  std::map<QString, std::optional<int>> tipMovFis_;
};
