object TestNewPage: TTestNewPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A page added as a form resource alone'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4242
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>A new page<.>'
      'It has a form resource and an empty unit.')
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 80
    Width = 120
    Height = 21
    Tag = 930
  end
end
