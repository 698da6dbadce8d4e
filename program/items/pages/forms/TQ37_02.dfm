object Q37_02: TQ37_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1178
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 90
    Text.Strings = (
      '<S12;T1>Sole parent<.>'
      ''
      '<T1>Enter the amount of the dependent child or student''s separate net<.>'
      '<T1>income for 2000-2001 or for the period you had sole care here:<.>'
      'If you had more than one, enter the lowest separate net income.')
  end
  object Label1: TLabel
    Left = 8
    Top = 110
    Caption = 'Separate net income'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 106
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 478
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9,-'
    CorvathDataType = cvDollarNegative
  end
end
