object QFTB_31: TQFTB_31
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capitalised Maintenance'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 579
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Capitalised Maintenance for'#13#10'DName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 56
    Width = 450
    Height = 120
    Text.Strings = (
      '<T1>Did you or your spouse receive capitalised maintenance for this'
      'dependant?<.>'
      ''
      'Capitalised maintenance is a capital item, for example a car or a house,'
      'given in lieu of maintenance.')
  end
end
