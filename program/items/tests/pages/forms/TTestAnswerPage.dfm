object TestAnswerPage: TTestAnswerPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Did you receive a test amount?'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4251
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      'Yes goes on to the item''s next page; No deletes the item and goes'
      'on to the next section whatever the answer to the warning.')
  end
end
