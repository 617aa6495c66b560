#pragma once
// An installation without the production module: its dictionary part
// (compositions, reservations, production orders) is missing from the
// schema.  A database fixture that must run there holds one of these as a
// member, so that it exists before SetUp clones the test's database:
//
//   class ItemSemProducao : public FormVendaTeste {
//     ModeloSemProducao semProducao;   // the database from "modelo_sem_producao"
//   };

// The template, made by preparar_modelos_teste as "modelo_teste" but with
// the production module off (testsupport/modelo_teste.h).
inline constexpr char NomeModeloSemProducao[] = "modelo_sem_producao";

class ModeloSemProducao {
public:
  ModeloSemProducao();
  ~ModeloSemProducao();
  ModeloSemProducao(const ModeloSemProducao&) = delete;
  ModeloSemProducao& operator=(const ModeloSemProducao&) = delete;
};
