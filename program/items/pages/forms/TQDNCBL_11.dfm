object QDNCBL_11: TQDNCBL_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 391
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object ActivityTitle: TLabel
    Left = 8
    Top = 12
    Font.Style = [fsBold]
    Caption = 'Business activity:'
  end
  object ActivityLbl: TLabel
    Left = 130
    Top = 12
    Caption = ''
  end
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Width = 40
    Height = 21
    TabOrder = 0
    Text = 'DO NOT DELETE'
    Visible = False
  end
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 40
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>Has the Corvath Revenue Commission advised you in writing that the'
      'Commissioner will exercise his discretion to allow you to claim a loss'
      'from this business activity?<.>')
  end
end
