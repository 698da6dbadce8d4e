object QCGT_18e: TQCGT_18e
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 160
    Width = 450
    Height = 16
    Alignment = taCenter
    AutoSize = False
    Caption = 'THIS SCREEN IS INTENTIONALLY BLANK'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object TaxEdit6: TTaxEdit
    Left = 8
    Top = 320
    Width = 121
    Height = 21
    TabOrder = 0
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
