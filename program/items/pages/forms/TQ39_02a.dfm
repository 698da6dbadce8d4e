object Q39_02a: TQ39_02a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T3 - Tax Offsets - Superannuation Contributions, Annuity or Pension'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 821
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      'Based on the amount of your undeducted contributions you made to'
      'complying superannuation funds or RSA''s of')
  end
  object lblTop: TLabel
    Left = 330
    Top = 70
    Caption = '$0'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 100
    Width = 450
    Height = 24
    Text.Strings = (
      'Morvane has worked out your superannuation contributions tax offset to be:')
  end
  object Label1: TLabel
    Left = 330
    Top = 130
    Caption = '$0'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
end
