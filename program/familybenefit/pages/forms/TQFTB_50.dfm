object QFTB_50: TQFTB_50
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 502
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<S12;T1>What is FTB.<.>'
      ''
      'Family tax benefit (FTB) began on 1 July 2000. It replaced family'
      'allowance, family tax payment, the family tax assistance given through'
      'the tax system and the dependent spouse rebate for people with'
      'dependent children.'
      ''
      'FTB Part A helps families with the cost of raising their children. It'
      'is worked out for each dependent child and depends on the family'#39's'
      'income.'
      ''
      'FTB Part B gives extra help to families with one main income, sole'
      'parents included. It is worked out for the family as a whole.'
      ''
      'FTB can be paid by the Tarvel during the year, or claimed as a lump sum'
      'through your tax return after the end of the income year. The pages'
      'that follow take you through that claim.')
  end
end
